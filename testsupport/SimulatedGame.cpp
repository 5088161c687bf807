#include "testsupport/SimulatedGame.h"

#include "engine/Fleet.h"

void SimulatedGame::PlaceGrid()
{
    for (int i = 0; i < kBoardCells; ++i) {
        m_grid[i].x = 100 + 20 * (i % kBoardSide);
        m_grid[i].y = 200 + 20 * (i / kBoardSide);
    }
}

SimulatedGame::SimulatedGame(uint32_t seed, const std::array<int, kBoardCells>& shipAt)
    : m_generator(seed), m_grid(kBoardCells), m_shipAt(shipAt.begin(), shipAt.end())
{
    PlaceGrid();
    for (const FleetShip& fleetShip : kFleet) {
        Ship ship;
        ship.statePosition = fleetShip.statePosition;
        m_ships.push_back(ship);
    }
    for (int i = 0; i < kBoardCells; ++i) {
        if (shipAt[i] >= 0) {
            m_ships[shipAt[i]].cells.push_back(i);
        }
    }
    m_shipsAfloat = static_cast<int>(m_ships.size());
}

SimulatedGame::SimulatedGame(uint32_t seed) : m_generator(seed), m_grid(kBoardCells), m_shipAt(kBoardCells, -1)
{
    PlaceGrid();
    for (const FleetShip& fleetShip : kFleet) {
        Ship ship;
        ship.statePosition = fleetShip.statePosition;
        for (;;) {
            // Raw generator output keeps the fleets the same with every standard library.
            bool vertical = m_generator() % 2 == 1;
            int r = static_cast<int>(m_generator() % (vertical ? kBoardSide - fleetShip.length + 1 : kBoardSide));
            int c = static_cast<int>(m_generator() % (vertical ? kBoardSide : kBoardSide - fleetShip.length + 1));
            ship.cells.clear();
            bool free = true;
            for (int k = 0; k < fleetShip.length; ++k) {
                int cell = vertical ? (r + k) * kBoardSide + c : r * kBoardSide + c + k;
                free = free && m_shipAt[cell] < 0;
                ship.cells.push_back(cell);
            }
            if (free) {
                break;
            }
        }
        for (int cell : ship.cells) {
            m_shipAt[cell] = static_cast<int>(m_ships.size());
        }
        m_ships.push_back(ship);
    }
    m_shipsAfloat = static_cast<int>(m_ships.size());
}

std::string SimulatedGame::State() const
{
    std::string state = ScreenStateWith({element::kTurnLampFirstShade, element::kTurnLampSecondShade});
    for (const Ship& ship : m_ships) {
        if (ship.hits < static_cast<int>(ship.cells.size())) {
            state[ship.statePosition] = kShown;
        }
    }
    return state;
}

bool SimulatedGame::Fire(int cell)
{
    ++m_shots;
    square& target = m_grid[cell];
    if (target.hit || target.miss) {
        return false;
    }
    int shipIndex = m_shipAt[cell];
    if (shipIndex < 0) {
        target.miss = true;
        return true;
    }
    target.hit = true;
    Ship& ship = m_ships[shipIndex];
    if (++ship.hits == static_cast<int>(ship.cells.size())) {
        for (int shipCell : ship.cells) {
            m_grid[shipCell].sunk = true;
        }
        --m_shipsAfloat;
    }
    return true;
}

void SimulatedGame::FireAtRandom(int count)
{
    for (int fired = 0; fired < count && !Over();) {
        int cell = static_cast<int>(m_generator() % kBoardCells);
        if (!m_grid[cell].hit && !m_grid[cell].miss) {
            Fire(cell);
            ++fired;
        }
    }
}

void SimulatedGame::SinkDamagedShipsBeyond(int damaged)
{
    int left = 0;
    for (Ship& ship : m_ships) {
        bool isDamaged = ship.hits > 0 && ship.hits < static_cast<int>(ship.cells.size());
        if (isDamaged && ++left > damaged) {
            for (int cell : ship.cells) {
                Fire(cell);
            }
        }
    }
}
