#include "engine/LayoutSampler.h"

LayoutRules LayoutRules::FromBoard(const Board& board, std::vector<int> shipLengths)
{
    LayoutRules rules;
    for (int i = 0; i < static_cast<int>(board.size()) && i < kBoardCells; ++i) {
        const square& cell = board[i];
        if (cell.IsBlocked()) {
            rules.blocked.Set(i);
        }
        if (cell.IsOpenHit()) {
            rules.openHits.Set(i);
        }
        if (cell.marked || cell.hit) {
            rules.notCounted.Set(i);
        }
    }
    rules.shipLengths = std::move(shipLengths);
    return rules;
}

LayoutSampler::LayoutSampler(const LayoutRules& rules, const std::atomic<bool>& abortSearch, const SearchTimer& timer)
    : m_blocked(rules.blocked | kOffGrid),
      m_openHits(rules.openHits),
      m_notCounted(rules.notCounted),
      m_abortSearch(abortSearch),
      m_timer(timer)
{
    for (int length : rules.shipLengths) {
        const ShipPlacements& ship = ShipPlacements::ForLength(length);
        if (ship.FitsBeside(m_blocked)) {
            m_ships.push_back(&ship);
        }
    }
}

SampleTally LayoutSampler::Run(RandomSequence& random, int maxSamples)
{
    SampleTally tally;
    const bool mustCoverHits = m_openHits.Any();
    for (int sample = 0; sample < maxSamples; ++sample) {
        if (Aborted()) {
            tally.aborted = true;
            return tally;
        }
        CellMask occupied;
        for (;;) {
            occupied = CellMask{};
            Placing placing = PlaceFleet(random, occupied);
            if (placing == Placing::Aborted) {
                tally.aborted = true;
                return tally;
            }
            if (placing == Placing::Placed && !mustCoverHits) {
                break;
            }
            if (m_ships.empty() || m_timer.Spent()) {
                break;
            }
            if (placing == Placing::Placed && !Without(m_openHits, occupied).Any()) {
                break;
            }
            if (Aborted()) {
                tally.aborted = true;
                return tally;
            }
        }
        ForEachCell(Without(occupied, m_notCounted), [&](int cell) { ++tally.counts[cell]; });
        ++tally.samples;
        if (m_timer.Spent()) {
            tally.outOfTime = true;
            break;
        }
    }
    return tally;
}

LayoutSampler::Placing LayoutSampler::PlaceFleet(RandomSequence& random, CellMask& occupied) const
{
    for (const ShipPlacements* ship : m_ships) {
        Placing placing = PlaceShip(random, *ship, occupied);
        if (placing != Placing::Placed) {
            return placing;
        }
    }
    return Placing::Placed;
}

LayoutSampler::Placing LayoutSampler::PlaceShip(RandomSequence& random, const ShipPlacements& ship,
                                                CellMask& occupied) const
{
    const CellMask* byDraw = ship.ByDraw();
    const CellMask taken = m_blocked | occupied;
    for (int failed = 1;; ++failed) {
        if (Aborted()) {
            return Placing::Aborted;
        }
        int r = random.Next() % 10;
        int c = random.Next() % 10;
        int o = random.Next() % 2;
        const CellMask& placement = byDraw[(r * 10 + c) * 2 + o];
        if (!placement.Intersects(taken)) {
            occupied |= placement;
            return Placing::Placed;
        }
        if (failed % kDrawsBeforeRoomCheck == 0) {
            if (failed == kDrawsBeforeRoomCheck && !ship.FitsBeside(taken)) {
                return Placing::NoRoom;
            }
            if (m_timer.Spent()) {
                return Placing::OutOfTime;
            }
        }
    }
}
