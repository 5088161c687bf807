#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Board.h"
#include "engine/CellMask.h"
#include "engine/Fleet.h"
#include "engine/ShipPlacements.h"

// Where the opponents' ships stood in the games whose whole fleet was seen:
// for each ship length of the fleet (2..5) how often a ship of that length lay
// on each placement (r * 10 + c) * 2 + o, the index of ShipPlacements::ByDraw,
// and how many fleets had no two ships side by side or corner to corner. Only
// counts, so the size stays the same however many games are learned.
struct LearnedFleets {
    static constexpr int kMinLength = 2;
    static constexpr int kMaxLength = 5;
    static constexpr int kLengths = kMaxLength - kMinLength + 1;

    // Below this many fleets the search ignores what was learned and stays
    // exactly the plain search. Each fleet adds one placement per ship: at 20
    // fleets a layout reused by a player among three has been seen about
    // seven times, and an edge hugger's ships have lain on the border some 95
    // times out of 120 where a uniform player's would some 60, both clear of
    // chance; fewer fleets tell little from chance, and the draws would move
    // from the plain search's for nothing.
    static constexpr int32_t kMinGames = 20;

    int32_t games = 0;
    int32_t apartGames = 0; // fleets with no two ships touching
    std::array<std::array<int32_t, ShipPlacements::kDrawCount>, kLengths> placements{};

    bool Active() const { return games >= kMinGames; }
    int32_t& At(int length, int placement) { return placements[size_t(length - kMinLength)][size_t(placement)]; }
    int32_t At(int length, int placement) const
    {
        return placements[size_t(length - kMinLength)][size_t(placement)];
    }

    // Counts the fleet whose cells are `shipCells`; false, counting nothing,
    // when they are not the fleet's 21 cells in straight ships of 5, 4, 4, 3,
    // 3 and 2. Where the cells split into the ships in more than one way, the
    // first split found is counted.
    bool CountFleet(const CellMask& shipCells);

    // Counts the fleet a finished board shows: its hit and sunk cells.
    bool CountBoard(const Board& board);
};

// The placement indexes of one split of `cells` into the fleet's ships, in the
// fleet's order (5, 4, 4, 3, 3, 2); false when there is none.
bool SplitIntoFleet(const CellMask& cells, std::array<int, kFleetSize>& placementOf);

// True when no two of the ships touch, side by side or corner to corner:
// the cells fall into as many groups of neighbours as there are ships.
bool ShipsApart(const CellMask& cells);

// The text the counts are kept in, and back. Parse tells a text of another
// kind (Foreign: not this program's counts) from one of this kind that
// cannot be read (Damaged); `out` is changed only on Ok.
enum class LearnedText { Ok, Foreign, Damaged };
std::string LearnedFleetsToText(const LearnedFleets& learned);
LearnedText ParseLearnedFleets(const std::string& text, LearnedFleets& out);
