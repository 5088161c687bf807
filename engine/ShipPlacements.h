#pragma once

#include <vector>

#include "engine/CellMask.h"

// Every way to put a ship of one length on the grid, as cell masks.
//
// ByDraw() is indexed by the search's three random draws, (r * 10 + c) * 2 + o
// (o = 0 horizontal from (r, c) to the right, o = 1 vertical from (r, c)
// down); a placement that leaves the grid holds kOffGrid instead of cells.
// OnGrid() lists only the placements that stay on the grid.
class ShipPlacements {
public:
    static constexpr int kDrawCount = 200;

    // The table for a length of 1..10 (the fleet uses 2..5); shared, built once.
    static const ShipPlacements& ForLength(int length);

    const CellMask* ByDraw() const { return m_byDraw; }
    const std::vector<CellMask>& OnGrid() const { return m_onGrid; }

    // True when some placement avoids every cell of `taken`.
    bool FitsBeside(const CellMask& taken) const;

private:
    explicit ShipPlacements(int length);

    CellMask m_byDraw[kDrawCount];
    std::vector<CellMask> m_onGrid;
};
