#pragma once

// The six ships of the fleet in the order the search places them, each with
// the position of the screen-state string that shows 'X' while it is afloat.
struct FleetShip {
    int statePosition;
    int length;
};

constexpr int kFleetSize = 6;
constexpr FleetShip kFleet[kFleetSize] = {
    {18, 5}, {14, 4}, {17, 4}, {16, 3}, {15, 3}, {13, 2},
};
