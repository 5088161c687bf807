#pragma once

#include <vector>

#include "engine/Square.h"

// The opponent's grid in row-major order (index = row * 10 + column, row 0 at
// the top), or empty when nothing has been read yet. Copying is plain vector
// assignment: the destination receives every record of the source, in order.
using Board = std::vector<square>;

constexpr int kBoardSide = 10;
constexpr int kBoardCells = kBoardSide * kBoardSide;

// True when the sizes differ or some cell differs in hit, sunk, miss or
// marked. Centre points and the search's scratch flag take no part.
bool BoardsDiffer(const Board& a, const Board& b);

// True when some cell of the board passes the test.
template <typename CellTest>
bool AnyCell(const Board& board, CellTest test)
{
    for (const square& cell : board) {
        if (test(cell)) {
            return true;
        }
    }
    return false;
}
