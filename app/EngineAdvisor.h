#pragma once
// The game loop's view of the shot engine: forwards to an Engine and
// follows its publication protocol (searching first, then shot).

#include "app/ShotAdvisor.h"

class Engine;

class EngineAdvisor : public ShotAdvisor {
public:
    explicit EngineAdvisor(Engine& engine) : m_engine(engine) {}

    std::vector<int32_t> Decide(const std::string& state) override;
    bool IsSearching() override;
    ShotPoint Shot() override;

private:
    Engine& m_engine;
};
