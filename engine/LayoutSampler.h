#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Board.h"
#include "engine/CellMask.h"
#include "engine/DrawStream.h"
#include "engine/Random.h"
#include "engine/SampleLoop.h"
#include "engine/ShipPlacements.h"

// What the layouts must agree with, taken from one board.
struct LayoutRules {
    CellMask blocked;    // miss or sunk: no afloat ship lies here
    CellMask openHits;   // hit and not sunk: an afloat ship must cover it
    CellMask notCounted; // marked or hit: covered but never counted
    CellMask sunk;       // ships sunk
    std::vector<int> shipLengths; // afloat ships in placing order

    static LayoutRules FromBoard(const Board& board, std::vector<int> shipLengths);
};

// Counts, over up to `maxSamples` random fleet layouts that agree with the
// rules, how often each countable cell is covered.
//
// A ship is placed by drawing r = value % 10, c = value % 10, o = value % 2 and
// drawing again while the placement leaves the grid or touches a blocked or
// already occupied cell. Without open hits every layout is taken as drawn;
// with open hits layouts are drawn again until they cover all of them.
//
// Each placement is on bit masks of the 100 cells, so a sample copies nothing,
// and the draws come computed ahead from a DrawStream.
// Bounds that keep every search inside its time budget:
// - a ship that has no room on the board even alone is left out of every
//   layout (the grid as read cannot hold it);
// - a ship that has failed kDrawsBeforeRoomCheck draws in a row is checked for
//   room beside the ships already placed; when there is none the layout is
//   abandoned and drawn again;
// - the clock is read after each sample, every kLayoutsPerClockReading
//   layouts drawn again and every kDrawsBeforeRoomCheck failed draws; a layout
//   the budget cuts short is counted as it stands.
// abortSearch is polled before every sample, every layout and every few draws.
class LayoutSampler {
public:
    static constexpr int kDrawsBeforeRoomCheck = 64;
    // Draws tested between two looks at abortSearch (divides kDrawsBeforeRoomCheck).
    static constexpr int kDrawsPerBatch = 4;
    static_assert(kDrawsBeforeRoomCheck % kDrawsPerBatch == 0, "the room check falls between batches");
    static_assert(kDrawsPerBatch <= DrawStream::kAhead, "a batch is read ahead of the stream in one piece");

    LayoutSampler(const LayoutRules& rules, const std::atomic<bool>& abortSearch, const SearchTimer& timer);

    SampleTally Run(RandomSequence& random, int maxSamples);

private:
    Placing PlaceFleet(DrawStream& stream, CellMask& occupied, int64_t& draws) const;
    Placing PlaceShip(DrawStream& stream, const ShipPlacements& ship, CellMask& occupied, int64_t& draws) const;
    bool Aborted() const { return m_abortSearch.load(std::memory_order_relaxed); }

    CellMask m_blocked;
    CellMask m_openHits;
    CellMask m_notCounted;
    std::vector<const ShipPlacements*> m_ships;
    const std::atomic<bool>& m_abortSearch;
    const SearchTimer& m_timer;
};
