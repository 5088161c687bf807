#pragma once

#include <cstdint>

// One cell of the opponent's grid: the markers the board reader saw on it and
// the centre of the cell in game-window pixels, so that the engine's answer is
// directly a point to click.
class square {
public:
    square() = default;
    square(const square&) = default;
    square& operator=(const square&) = default;
    square(square&&) = default;
    square& operator=(square&&) = default;
    virtual ~square() = default;

    // A ship still afloat must cover this cell.
    bool IsOpenHit() const { return hit && !sunk; }
    // No afloat ship may lie here.
    bool IsBlocked() const { return miss || sunk; }
    // Never fired at, as far as the screen shows.
    bool IsUntouched() const { return !hit && !sunk && !miss && !marked; }
    // Counted when a simulated layout covers it.
    bool IsCountable() const { return occupied && !marked && !hit; }

    bool occupied = false; // scratch of a simulated layout; never set by the reader
    bool marked = false;   // red marker
    int32_t x = -1;        // centre of the cell in game-window pixels
    int32_t y = -1;
    bool miss = false;     // water marker: no ship here
    bool sunk = false;     // part of a ship already sunk
    bool hit = false;      // a ship was struck here
};
