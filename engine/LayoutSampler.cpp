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
    SampleTally tally;
    DrawStream stream(random.State());
    int64_t draws = 0;
    const bool mustCoverHits = m_openHits.Any();
    for (int sample = 0; sample < maxSamples && !tally.aborted; ++sample) {
        if (Aborted()) {
            tally.aborted = true;
            break;
        }
        CellMask occupied;
        for (int redrawn = 1;; ++redrawn) {
            Placing placing = PlaceFleet(stream, occupied, draws);
            if (placing == Placing::Aborted) {
                tally.aborted = true;
                break;
            }
            if (placing == Placing::Placed && !(mustCoverHits && Without(m_openHits, occupied).Any())) {
                break;
            }
            if (m_ships.empty() || placing == Placing::OutOfTime) {
                break;
            }
            // Reading the clock costs about as much as drawing a layout, so
            // it is read once every few layouts.
            if (redrawn % kLayoutsPerClockReading == 0 && m_timer.Spent()) {
                break;
            }
            if (Aborted()) {
                tally.aborted = true;
                break;
            }
        }
        if (tally.aborted) {
            break;
        }
        ForEachCell(Without(occupied, m_notCounted), [&](int cell) { ++tally.counts[cell]; });
        ++tally.samples;
        if (m_timer.Spent()) {
            tally.outOfTime = true;
            break;
        }
    }
    random = RandomSequence(stream.State());
    tally.draws = draws;
    return tally;
}

LayoutSampler::Placing LayoutSampler::PlaceFleet(DrawStream& stream, CellMask& occupiedOut,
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

inline LayoutSampler::Placing LayoutSampler::PlaceShip(DrawStream& stream, const ShipPlacements& ship,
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
