#pragma once

#include "game/ScreenState.h"

// The six ships of the fleet in the order the search places them, each with
// the position of the screen-state string that shows 'X' while it is afloat.
struct FleetShip {
    int statePosition;
    int length;
};

constexpr int kFleetSize = 6;
constexpr FleetShip kFleet[kFleetSize] = {
    {element::kFleetBar5, 5},  {element::kFleetBar4A, 4}, {element::kFleetBar4B, 4},
    {element::kFleetBar3B, 3}, {element::kFleetBar3A, 3}, {element::kFleetBar2, 2},
};
