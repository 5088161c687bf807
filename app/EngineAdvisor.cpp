#include "app/EngineAdvisor.h"

#include "engine/Engine.h"

std::vector<int32_t> EngineAdvisor::Decide(const std::string& state)
{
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
