#include "engine/LearnedLayoutSampler.h"

LearnedLayoutSampler::LearnedLayoutSampler(const LayoutRules& rules, const LearnedDraws& draws,
                                           const std::atomic<bool>& abortSearch, const SearchTimer& timer)
    : m_blocked(rules.blocked | kOffGrid),
      m_openHits(rules.openHits),
      m_notCounted(rules.notCounted),
      m_apartShare(draws.ApartShare()),
      m_abortSearch(abortSearch),
      m_timer(timer)
{
    ForEachCell(rules.sunk, [&](int cell) {
        const int row = cell / kBoardSide, column = cell % kBoardSide;
        for (int r = row - 1; r <= row + 1; ++r) {
            for (int c = column - 1; c <= column + 1; ++c) {
                if (r >= 0 && r < kBoardSide && c >= 0 && c < kBoardSide) {
                    m_nearSunk.Set(r * kBoardSide + c);
                }
            }
        }
    });
    for (int length : rules.shipLengths) {
        const ShipPlacements& ship = ShipPlacements::ForLength(length);
        if (length >= LearnedFleets::kMinLength && length <= LearnedFleets::kMaxLength &&
            ship.FitsBeside(m_blocked)) {
            m_ships.push_back(Ship{&ship, draws.TableFor(length), draws.AroundFor(length)});
        }
    }
}

SampleTally LearnedLayoutSampler::Run(RandomSequence& random, int maxSamples)
{
    const SampleLoop loop{m_openHits, m_notCounted, m_ships.empty(), m_abortSearch, m_timer};
    return loop.Run(maxSamples, [&](CellMask& occupied, int64_t& draws) {
        const bool apart = (random.Next() & (LearnedDraws::kTableSize - 1)) < m_apartShare;
        return PlaceFleet(random, apart, occupied, draws);
    });
}

Placing LearnedLayoutSampler::PlaceFleet(RandomSequence& random, bool apart,
                                                               CellMask& occupiedOut, int64_t& draws) const
{
    CellMask occupied;
    // Built apart, a ship keeps off the cells around the ships before it.
    CellMask taken = apart ? m_blocked | m_nearSunk : m_blocked;
    Placing placing = Placing::Placed;
    for (const Ship& ship : m_ships) {
        int index = 0;
        placing = PlaceShip(random, ship, taken, index, draws);
        if (placing != Placing::Placed) {
            break;
        }
        occupied |= ship.placements->ByDraw()[index];
        taken |= apart ? ship.around[index] : ship.placements->ByDraw()[index];
    }
    occupiedOut = occupied;
    return placing;
}

inline Placing LearnedLayoutSampler::PlaceShip(RandomSequence& random, const Ship& ship,
                                                                     const CellMask& taken, int& index,
                                                                     int64_t& draws) const
{
    const CellMask* byDraw = ship.placements->ByDraw();
    for (int failed = 0;;) {
        if (failed % LayoutSampler::kDrawsPerBatch == 0 && Aborted()) {
            return Placing::Aborted;
        }
        index = ship.table[random.Next() & (LearnedDraws::kTableSize - 1)];
        ++draws;
        if (!byDraw[index].Intersects(taken)) {
            return Placing::Placed;
        }
        ++failed;
        if (failed % LayoutSampler::kDrawsBeforeRoomCheck == 0) {
            if (failed == LayoutSampler::kDrawsBeforeRoomCheck && !ship.placements->FitsBeside(taken)) {
                return Placing::NoRoom;
            }
            if (m_timer.Spent()) {
                return Placing::OutOfTime;
            }
        }
    }
}
