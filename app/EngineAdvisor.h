#pragma once
// The game loop's view of the shot engine: forwards to an Engine and
// follows its publication protocol (searching first, then shot).

#include "app/ShotAdvisor.h"

class Engine;
class FleetLearning;

class EngineAdvisor : public ShotAdvisor {
public:
    // With `learning`, every reading is shown to it first and the engine
    // searches with what it has learned.
    explicit EngineAdvisor(Engine& engine, FleetLearning* learning = nullptr) : m_engine(engine), m_learning(learning) {}

    std::vector<int32_t> Decide(const std::string& state) override;
    bool IsSearching() override;
    ShotPoint Shot() override;

private:
    Engine& m_engine;
    FleetLearning* m_learning;
};
