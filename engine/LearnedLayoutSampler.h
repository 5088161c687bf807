#pragma once

#include <atomic>
#include <vector>

#include "engine/LayoutSampler.h"
#include "engine/LearnedDraws.h"

// LayoutSampler's count with the placements drawn from what was learned
// (LearnedDraws) instead of uniformly: each draw is one random value looked up
// in the ship's table. A layout is first chosen to be built apart or not;
// built apart, no ship may lie on or beside a ship placed before it or a ship
// already sunk. Everything else is LayoutSampler's: layouts drawn again until
// they cover the open hits, a ship without room left out or the layout
// abandoned, the same clock readings and abort polls.
class LearnedLayoutSampler {
public:
    LearnedLayoutSampler(const LayoutRules& rules, const LearnedDraws& draws, const std::atomic<bool>& abortSearch,
                         const SearchTimer& timer);

    SampleTally Run(RandomSequence& random, int maxSamples);

private:
    struct Ship {
        const ShipPlacements* placements;
        const uint8_t* table;
        const CellMask* around;
    };

    Placing PlaceFleet(RandomSequence& random, bool apart, CellMask& occupied, int64_t& draws) const;
    // The index of a placement that avoids `taken`.
    Placing PlaceShip(RandomSequence& random, const Ship& ship, const CellMask& taken, int& index,
                      int64_t& draws) const;
    bool Aborted() const { return m_abortSearch.load(std::memory_order_relaxed); }

    CellMask m_blocked;
    CellMask m_nearSunk; // the sunk ships' cells and the cells around them
    CellMask m_openHits;
    CellMask m_notCounted;
    std::vector<Ship> m_ships;
    int32_t m_apartShare;
    const std::atomic<bool>& m_abortSearch;
    const SearchTimer& m_timer;
};
