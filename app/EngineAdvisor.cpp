#include "app/EngineAdvisor.h"

#include "app/FleetLearning.h"
#include "engine/Engine.h"

std::vector<int32_t> EngineAdvisor::Decide(const std::string& state)
{
    if (m_learning) {
        m_learning->Watch(state, m_engine.screenBoard);
        m_engine.learned = m_learning->Draws();
    }
    return m_engine.Decide(state);
}

bool EngineAdvisor::IsSearching()
{
    return m_engine.searching.load(std::memory_order_acquire);
}

ShotPoint EngineAdvisor::Shot()
{
    return m_engine.shot.load(std::memory_order_acquire);
}
