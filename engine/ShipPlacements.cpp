#include "engine/ShipPlacements.h"

#include <array>
#include <memory>

#include "engine/Board.h"

ShipPlacements::ShipPlacements(int length)
{
    for (int r = 0; r < kBoardSide; ++r) {
        for (int c = 0; c < kBoardSide; ++c) {
            for (int o = 0; o < 2; ++o) {
                CellMask& placement = m_byDraw[(r * kBoardSide + c) * 2 + o];
                bool horizontal = o == 0;
                if ((horizontal ? c : r) > kBoardSide - length) {
                    placement = kOffGrid;
                    continue;
                }
                for (int k = 0; k < length; ++k) {
                    placement.Set(horizontal ? r * kBoardSide + c + k : (r + k) * kBoardSide + c);
                }
                m_onGrid.push_back(placement);
            }
        }
    }
}

const ShipPlacements& ShipPlacements::ForLength(int length)
{
    // Built on first use; thread-safe by the rules of local statics.
    static const std::array<std::unique_ptr<ShipPlacements>, kBoardSide + 1> tables = [] {
        std::array<std::unique_ptr<ShipPlacements>, kBoardSide + 1> built;
        for (int l = 1; l <= kBoardSide; ++l) {
            built[l].reset(new ShipPlacements(l));
        }
        return built;
    }();
    return *tables[length];
}

bool ShipPlacements::FitsBeside(const CellMask& taken) const
{
    for (const CellMask& placement : m_onGrid) {
        if (!placement.Intersects(taken)) {
            return true;
        }
    }
    return false;
}
