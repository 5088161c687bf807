#pragma once

#include <string>

#include "engine/Board.h"
#include "engine/LayoutSampler.h"

// Which scoring rules are in play, from the screen-state string and the board.
struct ScoringRules {
    bool cross = false;         // position 29: the cell and its four neighbours
    bool columnOfThree = false; // position 27: the cell and the two below it
    bool spacedFour = false;    // position 24: four cells two apart down the column
    bool fiveInRow = false;     // position 23: the cell and the four to its right
    bool column = false;        // position 22: the whole column
    bool row = false;           // position 30: the whole row
    bool singleCell = false;    // the board shows a hit or a sunk ship

    // Reads the banner and weapon positions of `state`; one the string does
    // not reach counts as not shown.
    static ScoringRules For(const std::string& state, const Board& board);
};

// The cell with the highest score, the lowest index winning a tie, or -1 when
// no cell scores above 0. Each cell is scored by the first rule in play that
// covers it: cross, column of three, spaced four, five in a row, column, row,
// and last the cell's own count.
int ChooseScoredCell(const CellCounts& count, const ScoringRules& rules);

// The cells a shot at cell i strikes: the area of the first rule in play that
// covers it, as ChooseScoredCell scores them, or the cell alone.
CellMask ShotArea(const ScoringRules& rules, int i);
