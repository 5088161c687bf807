#include "app/EngineAdvisor.h"

#include "app/FleetLearning.h"
#include "engine/Engine.h"

std::vector<int32_t> EngineAdvisor::Decide(const std::string& state)
{
    if (m_learning) {
        const ShotPoint shot = m_engine.shot.load(std::memory_order_acquire);
        int shotCell = -1;
        for (size_t i = 0; i < m_engine.screenBoard.size() && shot.IsCell(); ++i) {
            if (m_engine.screenBoard[i].x == shot.x && m_engine.screenBoard[i].y == shot.y) {
                shotCell = static_cast<int>(i);
            }
        }
        m_learning->Watch(state, m_engine.screenBoard, shotCell);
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
