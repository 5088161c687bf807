#include "sim/FleetPopulation.h"

#include "engine/Fleet.h"

#include <algorithm>
#include <vector>

namespace sim {

namespace {

constexpr int kShips = 6;
using ShipMap = std::array<int, 100>;

const char* const kNames[] = {"uniform", "edge", "no-touch", "favourite", "mix"};

// Three layouts of a player who reuses them: each ship as row, column and
// direction (true across), in the fleet's order 5, 4, 4, 3, 3, 2.
struct FixedShip {
    int row, column;
    bool across;
};
const FixedShip kFavourites[3][kShips] = {
    {{0, 0, true}, {2, 9, false}, {9, 3, true}, {4, 2, false}, {6, 5, true}, {1, 6, false}},
    {{5, 0, false}, {0, 2, true}, {7, 4, true}, {2, 7, false}, {4, 4, true}, {9, 8, true}},
    {{9, 1, true}, {0, 0, false}, {1, 5, false}, {5, 9, false}, {2, 2, true}, {6, 6, true}},
};

int Draw(RandomSequence& random, int range) { return random.Next() % range; }

std::vector<int> CellsOf(int row, int column, bool across, int length)
{
    std::vector<int> cells;
    for (int k = 0; k < length; ++k)
        cells.push_back(across ? row * 10 + column + k : (row + k) * 10 + column);
    return cells;
}

bool OnBorder(const std::vector<int>& cells)
{
    return std::any_of(cells.begin(), cells.end(), [](int c) { return c / 10 == 0 || c / 10 == 9 || c % 10 == 0 || c % 10 == 9; });
}

// True when some cell of `cells` is on or beside a ship of `map`.
bool NearShip(const ShipMap& map, const std::vector<int>& cells)
{
    for (int cell : cells) {
        for (int r = std::max(0, cell / 10 - 1); r <= std::min(9, cell / 10 + 1); ++r)
            for (int c = std::max(0, cell % 10 - 1); c <= std::min(9, cell % 10 + 1); ++c)
                if (map[size_t(r * 10 + c)] >= 0)
                    return true;
    }
    return false;
}

// Each ship in the fleet's order at a random row, column and direction, drawn
// again until it fits the grid without overlapping a ship placed before and
// passes `accept`. False when a ship found no place in many draws (the
// ships before it left no room that `accept` takes).
template <typename Accept>
bool PlaceShips(RandomSequence& random, ShipMap& map, Accept accept)
{
    map.fill(-1);
    for (int ship = 0; ship < kShips; ++ship) {
        const int length = kFleet[ship].length;
        for (int tries = 0;; ++tries) {
            if (tries > 10000)
                return false;
            const int row = Draw(random, 10), column = Draw(random, 10);
            const bool across = Draw(random, 2) == 0;
            if ((across && column > 10 - length) || (!across && row > 10 - length))
                continue;
            std::vector<int> cells = CellsOf(row, column, across, length);
            if (std::any_of(cells.begin(), cells.end(), [&](int c) { return map[size_t(c)] >= 0; }))
                continue;
            if (!accept(ship, cells))
                continue;
            for (int c : cells)
                map[size_t(c)] = ship;
            break;
        }
    }
    return true;
}

ShipMap Favourite(int which)
{
    ShipMap map;
    map.fill(-1);
    for (int ship = 0; ship < kShips; ++ship) {
        const FixedShip& s = kFavourites[which][ship];
        for (int c : CellsOf(s.row, s.column, s.across, kFleet[ship].length))
            map[size_t(c)] = ship;
    }
    return map;
}

} // namespace

const char* PopulationName(Population population) { return kNames[int(population)]; }

bool ParsePopulation(const std::string& name, Population& out)
{
    for (int p = 0; p < 5; ++p) {
        if (name == kNames[p]) {
            out = Population(p);
            return true;
        }
    }
    return false;
}

std::array<int, 100> DrawFleet(Population population, RandomSequence& random)
{
    ShipMap map;
    switch (population) {
    case Population::Uniform:
        PlaceShips(random, map, [](int, const std::vector<int>&) { return true; });
        return map;
    case Population::Edge: {
        // Whether each ship is to touch the border, decided before it is placed.
        bool onBorder = false;
        int decided = -1;
        PlaceShips(random, map, [&](int ship, const std::vector<int>& cells) {
            if (decided != ship) {
                decided = ship;
                onBorder = Draw(random, 10) < 8;
            }
            return OnBorder(cells) == onBorder;
        });
        return map;
    }
    case Population::NoTouch:
        // A fleet that boxed itself in is drawn again from the first ship.
        while (!PlaceShips(random, map, [&](int, const std::vector<int>& cells) { return !NearShip(map, cells); })) {
        }
        return map;
    case Population::Favourite:
        return Favourite(Draw(random, 3));
    case Population::Mix:
        return DrawFleet(Population(Draw(random, 4)), random);
    }
    return map;
}

} // namespace sim
