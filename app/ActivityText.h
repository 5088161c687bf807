#pragma once
// The activity line's text from what the last monitor tick saw. The usual
// texts say what the loop does; while something keeps the game from being
// read, the line names it instead, and the usual text returns when it goes.

#include "screen/ReadingObstacle.h"

#include <cstdint>
#include <string>

// An eligible window showing no game this long points the user to teaching
// Keelmate the game's pictures (Options -> "Teach screens..."). The texts
// are short: the status strip shows about 21 characters.
constexpr uint32_t kTeachHintAfterMs = 30000;

struct ActivityFacts {
    bool hasWindow = false;   // an eligible browser window was chosen
    bool areaKnown = false;   // the game area is found in it
    bool zoomPending = false; // the window still waits for its zoom reset
    bool searching = false;   // a shot search runs
    bool playing = false;     // auto-play is on
    ReadingObstacle obstacle = ReadingObstacle::None;
    uint32_t msWithoutGame = 0; // how long the window has shown no game
};

std::string ActivityText(const ActivityFacts& facts);

// The line's text for an obstacle; empty for None.
std::string ObstacleText(ReadingObstacle obstacle);
