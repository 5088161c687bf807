#include "app/EngineAdvisor.h"

#include "app/FleetLearning.h"
#include "engine/Engine.h"
#include "engine/ShotScoring.h"

std::vector<int32_t> EngineAdvisor::Decide(const std::string& state)
{
    if (m_learning) {
        // The cells the last shot strikes, by the rules of the position it was found for.
        const ShotPoint shot = m_engine.shot.load(std::memory_order_acquire);
        CellMask shotArea;
        const Board& board = m_engine.screenBoard;
        for (size_t i = 0; i < board.size() && i < size_t(kBoardCells) && shot.IsCell(); ++i) {
            if (board[i].x == shot.x && board[i].y == shot.y && m_engine.shotState.size() > 30) {
                shotArea = ShotArea(ScoringRules::For(m_engine.shotState, m_engine.shotBoard), static_cast<int>(i));
            }
        }
        m_learning->Watch(state, board, shotArea);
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
