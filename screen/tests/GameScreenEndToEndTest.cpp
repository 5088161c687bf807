// The reader and the engine together against a simulated game on the
// simulated desktop: every shot is chosen from the board read off the screen
// and fired with a click, which the game answers by redrawing its page.

#include "screen/tests/GameScreenFixture.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace {

// A hidden fleet on the opponent's grid and what the game shows of it.
class SimulatedGame {
public:
    explicit SimulatedGame(uint32_t seed) : m_random(seed)
    {
        m_situation = sim::DefaultSituation(4);
        m_situation.cells.fill(sim::CellState::Water);
        std::vector<bool> taken(100, false);
        for (size_t ship = 0; ship < kShips; ++ship) {
            const int length = kLengths[ship];
            for (;;) {
                const bool across = m_random() % 2 == 0;
                const int row = int(m_random() % (across ? 10 : 11 - length));
                const int column = int(m_random() % (across ? 11 - length : 10));
                std::vector<int> cells;
                for (int k = 0; k < length; ++k)
                    cells.push_back(across ? row * 10 + column + k : (row + k) * 10 + column);
                bool free = true;
                for (int cell : cells)
                    free = free && !taken[size_t(cell)];
                if (!free)
                    continue;
                for (int cell : cells)
                    taken[size_t(cell)] = true;
                m_ships[ship] = cells;
                break;
            }
        }
    }

    // One shot at a cell: a miss, a hit, or the hit that sinks a ship.
    void Fire(int cell)
    {
        ++shots;
        if (m_situation.cells[size_t(cell)] != sim::CellState::Water) {
            ++repeatedShots;
            return;
        }
        m_situation.cells[size_t(cell)] = sim::CellState::Miss;
        for (size_t ship = 0; ship < kShips; ++ship) {
            const std::vector<int>& cells = m_ships[ship];
            if (std::find(cells.begin(), cells.end(), cell) == cells.end())
                continue;
            m_situation.cells[size_t(cell)] = sim::CellState::Hit;
            bool sunk = true;
            for (int c : cells)
                sunk = sunk && m_situation.cells[size_t(c)] == sim::CellState::Hit;
            if (sunk) {
                for (int c : cells)
                    m_situation.cells[size_t(c)] = sim::CellState::Sunk;
                m_situation.elements[size_t(kFleetPositions[ship])] = false;
            }
        }
    }

    bool FleetSunk() const
    {
        for (int position : kFleetPositions)
            if (m_situation.elements[size_t(position)])
                return false;
        return true;
    }

    const sim::GameSituation& Situation() const { return m_situation; }

    int shots = 0;
    int repeatedShots = 0;

private:
    static constexpr size_t kShips = 6;
    static constexpr int kLengths[kShips] = {5, 4, 4, 3, 3, 2};
    // The fleet bar that shows each ship afloat.
    static constexpr int kFleetPositions[kShips] = {18, 14, 17, 16, 15, 13};

    std::mt19937 m_random;
    sim::GameSituation m_situation;
    std::vector<int> m_ships[kShips];
};

} // namespace

class EndToEndTest : public GameTest {};

TEST_F(EndToEndTest, TheReaderAndTheEngineSinkTheFleet)
{
    SimulatedGame sea(2024);
    OpenGame(sea.Situation());
    int strayClicks = 0;
    desktop.OnClick(game, [&](WindowHandle, const ClickEvent& e) {
        if (!e.down || e.button != MouseButton::Primary)
            return;
        const int32_t px = e.windowPoint.x - layout.pageLeft, py = e.windowPoint.y - layout.pageTop;
        for (int cell = 0; cell < 100; ++cell) {
            const sim::PageRect r = sim::CellRect(situation.originX, situation.originY, cell / 10, cell % 10);
            if (px >= r.left && px <= r.right && py >= r.top && py <= r.bottom) {
                sea.Fire(cell);
                Show(sea.Situation());
                return;
            }
        }
        ++strayClicks;
    });
    permission.autoPlay = true;

    for (int step = 0; step < 1000 && !sea.FleetSunk(); ++step) {
        const std::string state = screen->ReadGameState();
        const std::vector<int32_t> actions = engine.Decide(state);
        if (!actions.empty()) {
            // Always the player's turn, no buttons: only shots.
            EXPECT_EQ(actions, std::vector<int32_t>{32}) << state;
            if (actions != std::vector<int32_t>{32})
                break;
            screen->PerformActions(actions);
            continue;
        }
        // The search runs on its own thread; wait for its answer.
        for (int wait = 0; wait < 5000 && engine.searching.load(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    while (engine.searching.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(sea.FleetSunk()) << "after " << sea.shots << " shots";
    EXPECT_LE(sea.shots, 100);
    EXPECT_GE(sea.shots, 21);
    EXPECT_EQ(sea.repeatedShots, 0);
    EXPECT_EQ(strayClicks, 0);
    // The last reading saw the whole fleet sunk.
    const std::string last = screen->ReadGameState();
    EXPECT_EQ(last.substr(13, 6), "......");
}
