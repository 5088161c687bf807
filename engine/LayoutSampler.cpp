#include "engine/LayoutSampler.h"

#include "engine/DrawStream.h"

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
        if (cell.sunk) {
            rules.sunk.Set(i);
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
    DrawStream stream(random.State());
    const SampleLoop loop{m_openHits, m_notCounted, m_ships.empty(), m_abortSearch, m_timer};
    SampleTally tally = loop.Run(maxSamples, [&](CellMask& occupied, int64_t& draws) {
        return PlaceFleet(stream, occupied, draws);
    });
    random = RandomSequence(stream.State());
    return tally;
}

Placing LayoutSampler::PlaceFleet(DrawStream& stream, CellMask& occupiedOut,
                                                 int64_t& drawsInOut) const
{
    // Locals, so that the count and the mask stay in registers.
    int64_t draws = drawsInOut;
    CellMask occupied;
    Placing placing = Placing::Placed;
    for (const ShipPlacements* ship : m_ships) {
        placing = PlaceShip(stream, *ship, occupied, draws);
        if (placing != Placing::Placed) {
            break;
        }
    }
    drawsInOut = draws;
    occupiedOut = occupied;
    return placing;
}

inline Placing LayoutSampler::PlaceShip(DrawStream& stream, const ShipPlacements& ship,
                                                       CellMask& occupied, int64_t& draws) const
{
    const CellMask* byDraw = ship.ByDraw();
    const CellMask taken = m_blocked | occupied;
    for (int failed = 0;;) {
        if (Aborted()) {
            return Placing::Aborted;
        }
        // The draws of a batch are all tested before one branch takes the
        // first that fits: a branch per draw would be mispredicted at nearly
        // every placement.
        const uint8_t* ahead = stream.Ahead();
        unsigned fits = 0;
        for (int k = 0; k < kDrawsPerBatch; ++k) {
            fits |= static_cast<unsigned>(!byDraw[ahead[k]].Intersects(taken)) << k;
        }
        if (fits != 0) {
            const int k = LowestBit(fits);
            occupied |= byDraw[ahead[k]];
            stream.Skip(k + 1);
            draws += k + 1;
            return Placing::Placed;
        }
        stream.Skip(kDrawsPerBatch);
        draws += kDrawsPerBatch;
        failed += kDrawsPerBatch;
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
