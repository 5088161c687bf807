#include "testsupport/EngineTestSupport.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"

Board BoardFromPicture(const std::vector<std::string>& rows)
{
    Board board(kBoardCells);
    for (int r = 0; r < kBoardSide; ++r) {
        for (int c = 0; c < kBoardSide; ++c) {
            square& cell = board[r * kBoardSide + c];
            cell.x = 100 + 20 * c;
            cell.y = 200 + 20 * r;
            switch (rows.at(r).at(c)) {
            case 'o': cell.miss = true; break;
            case 'X': cell.hit = true; break;
            case 'S': cell.hit = cell.sunk = true; break;
            case 'm': cell.marked = true; break;
            default: break;
            }
        }
    }
    return board;
}

int CellAt(const Board& board, ShotPoint point)
{
    for (int i = 0; i < static_cast<int>(board.size()); ++i) {
        if (board[i].x == point.x && board[i].y == point.y) {
            return i;
        }
    }
    return -1;
}

std::string TurnState(std::initializer_list<int> afloat, std::initializer_list<int> more)
{
    std::string state = ScreenStateWith(afloat);
    state[element::kTurnLampFirstShade] = state[element::kTurnLampSecondShade] = kShown;
    for (int p : more) {
        state.at(p) = kShown;
    }
    return state;
}

FakeClock::FakeClock(uint32_t seed, uint32_t msPerReading) : m_shared(std::make_shared<Shared>())
{
    m_shared->seed = seed;
    m_shared->step = msPerReading;
}

EngineClock FakeClock::Clock() const
{
    std::shared_ptr<Shared> shared = m_shared;
    EngineClock clock;
    clock.tickCount = [shared] { return shared->now.fetch_add(shared->step); };
    clock.calendarSeconds = [shared] {
        ++shared->seedReadings;
        return shared->seed;
    };
    return clock;
}

HeldClock::HeldClock(uint32_t seed, int heldReading) : m_shared(std::make_shared<Shared>())
{
    m_shared->seed = seed;
    m_shared->heldReading = heldReading;
}

HeldClock::~HeldClock()
{
    Release();
}

EngineClock HeldClock::Clock() const
{
    // Starts just below the 32-bit wrap, like the program's tick count may.
    constexpr uint32_t kStart = 0xFFFFFF00u;
    std::shared_ptr<Shared> shared = m_shared;
    EngineClock clock;
    clock.tickCount = [shared] {
        const int reading = ++shared->readings;
        if (reading < shared->heldReading) {
            return kStart;
        }
        if (reading == shared->heldReading) {
            shared->holding = true;
            while (!shared->released) {
                std::this_thread::yield();
            }
            shared->holding = false;
        }
        return kStart + kSearchBudgetMs + 1;
    };
    clock.calendarSeconds = [shared] { return shared->seed; };
    return clock;
}

void HeldClock::Release()
{
    m_shared->released = true;
}

bool HeldClock::WaitUntilHolding() const
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!m_shared->holding) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

CellMask CellsOf(const std::vector<std::string>& rows)
{
    CellMask cells;
    for (int r = 0; r < kBoardSide; ++r) {
        for (int c = 0; c < kBoardSide; ++c) {
            if (rows[size_t(r)][size_t(c)] != '.') {
                cells.Set(r * kBoardSide + c);
            }
        }
    }
    return cells;
}
