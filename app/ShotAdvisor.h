#pragma once
// What the game loop asks of the shot engine. EngineAdvisor forwards these
// to the Engine.

#include "engine/ShotPoint.h"

#include <cstdint>
#include <string>
#include <vector>

class ShotAdvisor {
public:
    virtual ~ShotAdvisor() = default;

    // The action codes for a screen-state string (Engine::Decide); may start
    // a background search. May throw on a malformed string.
    virtual std::vector<int32_t> Decide(const std::string& state) = 0;
    // A background search is running.
    virtual bool IsSearching() = 0;
    // The cell the last finished search left to fire at; no cell when it
    // left none. Read only after IsSearching has answered false.
    virtual ShotPoint Shot() = 0;
};
