#include "engine/LayoutSampler.h"

namespace {

// The generator k steps ahead of a state s is at multiplier[k] * s + increment[k],
// so several draws can be computed side by side instead of one after another.
struct GeneratorJumps {
    uint32_t multiplier[LayoutSampler::kDrawsPerBatch * 3 + 1];
    uint32_t increment[LayoutSampler::kDrawsPerBatch * 3 + 1];
};

constexpr GeneratorJumps MakeJumps()
{
    GeneratorJumps jumps{};
    jumps.multiplier[0] = 1;
    jumps.increment[0] = 0;
    for (int k = 1; k <= LayoutSampler::kDrawsPerBatch * 3; ++k) {
        jumps.multiplier[k] = jumps.multiplier[k - 1] * RandomSequence::kMultiplier;
        jumps.increment[k] = jumps.increment[k - 1] * RandomSequence::kMultiplier + RandomSequence::kIncrement;
    }
    return jumps;
}

constexpr GeneratorJumps kJumps = MakeJumps();

inline uint32_t StateAfter(uint32_t state, int steps)
{
    return kJumps.multiplier[steps] * state + kJumps.increment[steps];
}

inline uint32_t ValueAfter(uint32_t state, int steps)
{
    return static_cast<uint32_t>(RandomSequence::ValueOf(StateAfter(state, steps)));
}

} // namespace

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
    // The generator's state lives in a local for the whole run, not in memory.
    uint32_t state = random.State();
    int64_t draws = 0;
    const bool mustCoverHits = m_openHits.Any();
    for (int sample = 0; sample < maxSamples && !tally.aborted; ++sample) {
        if (Aborted()) {
            tally.aborted = true;
            break;
        }
        CellMask occupied;
        for (int redrawn = 1;; ++redrawn) {
            Placing placing = PlaceFleet(state, occupied, draws);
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
    random = RandomSequence(state);
    tally.draws = draws;
    return tally;
}

LayoutSampler::Placing LayoutSampler::PlaceFleet(uint32_t& stateInOut, CellMask& occupiedOut,
                                                 int64_t& drawsInOut) const
{
    // Locals, so that the generator and the mask stay in registers.
    uint32_t state = stateInOut;
    int64_t draws = drawsInOut;
    CellMask occupied;
    Placing placing = Placing::Placed;
    for (const ShipPlacements* ship : m_ships) {
        placing = PlaceShip(state, *ship, occupied, draws);
        if (placing != Placing::Placed) {
            break;
        }
    }
    stateInOut = state;
    drawsInOut = draws;
    occupiedOut = occupied;
    return placing;
}

inline LayoutSampler::Placing LayoutSampler::PlaceShip(uint32_t& state, const ShipPlacements& ship,
                                                       CellMask& occupied, int64_t& draws) const
{
    const CellMask* byDraw = ship.ByDraw();
    const CellMask taken = m_blocked | occupied;
    for (int failed = 0;;) {
        if (Aborted()) {
            return Placing::Aborted;
        }
        // A few draws of (r, c, o), each computed straight from the state at
        // the start of the batch rather than from the draw before it, so the
        // processor can work on the next one while the last is tested. The
        // generator moves on by exactly the values used.
        for (int k = 0; k < kDrawsPerBatch; ++k) {
            uint32_t r = ValueAfter(state, 3 * k + 1) % 10;
            uint32_t c = ValueAfter(state, 3 * k + 2) % 10;
            uint32_t o = ValueAfter(state, 3 * k + 3) % 2;
            const CellMask& placement = byDraw[(r * 10 + c) * 2 + o];
            if (!placement.Intersects(taken)) {
                occupied |= placement;
                state = StateAfter(state, 3 * (k + 1));
                draws += k + 1;
                return Placing::Placed;
            }
        }
        state = StateAfter(state, 3 * kDrawsPerBatch);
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
