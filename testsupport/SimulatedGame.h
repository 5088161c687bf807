#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Board.h"

// The opponent's side of a game: a hidden fleet of 5, 4, 4, 3, 3 and 2 placed
// uniformly at random without overlaps, and the grid as the game shows it.
// A shot marks its cell hit or miss; when the last cell of a ship is hit, all
// its cells show sunk and its position of the screen state goes to '.'.
class SimulatedGame {
public:
    explicit SimulatedGame(uint32_t seed);
    // A game against a given fleet: ship index (0..5, in the fleet's order) on
    // each cell, -1 for water; `seed` drives FireAtRandom.
    SimulatedGame(uint32_t seed, const std::array<int, kBoardCells>& shipAt);

    // The grid as read from the screen; centres as BoardFromPicture puts them.
    const Board& Grid() const { return m_grid; }
    // The player's turn with the afloat ships shown.
    std::string State() const;

    // Fires at a cell; false when it was fired at before.
    bool Fire(int cell);
    // Fires at `count` random cells not fired at yet.
    void FireAtRandom(int count);
    // Fires at the damaged ships, in fleet order, until at most `damaged` of
    // them are left afloat, as a player who follows up hits leaves the grid.
    void SinkDamagedShipsBeyond(int damaged);

    bool Over() const { return m_shipsAfloat == 0; }
    int Shots() const { return m_shots; }

    std::mt19937& Generator() { return m_generator; }

private:
    void PlaceGrid();

    struct Ship {
        int statePosition;
        std::vector<int> cells;
        int hits = 0;
    };

    std::mt19937 m_generator;
    Board m_grid;
    std::vector<Ship> m_ships;
    std::vector<int> m_shipAt; // ship index per cell, -1 for water
    int m_shipsAfloat = 0;
    int m_shots = 0;
};
