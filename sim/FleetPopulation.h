#pragma once
// The fleets the simulated opponents place: uniformly at random, or as the
// kinds of players who place their ships alike.

#include "engine/Random.h"

#include <array>
#include <string>

namespace sim {

enum class Population {
    Uniform,   // every ship at a random row, column and direction
    Edge,      // each ship touches the border with probability 0.8
    NoTouch,   // no two ships side by side or corner to corner
    Favourite, // one of three fixed layouts
    Mix,       // each fleet from one of the four above, chosen at random
};

// "uniform", "edge", "no-touch", "favourite", "mix".
const char* PopulationName(Population population);
// False for a name not in the list.
bool ParsePopulation(const std::string& name, Population& out);

// Ship index (0..5, in the fleet's order) on each cell, -1 for water. The
// uniform fleet draws exactly what the game always drew: row, column and
// direction, again until the ship fits without overlapping.
std::array<int, 100> DrawFleet(Population population, RandomSequence& random);

} // namespace sim
