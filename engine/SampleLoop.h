#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>

#include "engine/Board.h"
#include "engine/CellMask.h"

using CellCounts = std::array<int32_t, kBoardCells>;

// The elapsed-time test of one search: the unsigned 32-bit difference of the
// tick count from the start, compared with the budget.
class SearchTimer {
public:
    SearchTimer(const std::function<uint32_t()>& tickCount, uint32_t budgetMs)
        : m_tickCount(tickCount), m_start(tickCount()), m_budgetMs(budgetMs)
    {
    }

    bool Spent() const { return m_tickCount() - m_start > m_budgetMs; }

private:
    const std::function<uint32_t()>& m_tickCount;
    uint32_t m_start;
    uint32_t m_budgetMs;
};

struct SampleTally {
    CellCounts counts{};
    int samples = 0;
    int64_t draws = 0; // placement draws (r, c, o) made, for the benchmark
    bool aborted = false;
    bool outOfTime = false;
};

// How drawing one fleet layout ended.
enum class Placing { Placed, NoRoom, OutOfTime, Aborted };

// The sample loop of every sampler: up to `maxSamples` layouts, each drawn
// again (by `drawLayout(occupied, draws)`, which returns a Placing) until it
// covers the open hits, then counted on the cells that count. A sampler
// without ships, or out of time, takes the layout as it stands; the clock is
// read once every kLayoutsPerClockReading layouts drawn again and after each
// sample, abortSearch polled before every sample and every layout.
struct SampleLoop {
    static constexpr int kLayoutsPerClockReading = 16;

    CellMask openHits;
    CellMask notCounted;
    bool noShips;
    const std::atomic<bool>& abortSearch;
    const SearchTimer& timer;

    bool Aborted() const { return abortSearch.load(std::memory_order_relaxed); }

    template <typename DrawLayout>
    SampleTally Run(int maxSamples, DrawLayout&& drawLayout) const
    {
        SampleTally tally;
        int64_t draws = 0;
        const bool mustCoverHits = openHits.Any();
        for (int sample = 0; sample < maxSamples && !tally.aborted; ++sample) {
            if (Aborted()) {
                tally.aborted = true;
                break;
            }
            CellMask occupied;
            for (int redrawn = 1;; ++redrawn) {
                Placing placing = drawLayout(occupied, draws);
                if (placing == Placing::Aborted) {
                    tally.aborted = true;
                    break;
                }
                if (placing == Placing::Placed && !(mustCoverHits && Without(openHits, occupied).Any())) {
                    break;
                }
                if (noShips || placing == Placing::OutOfTime) {
                    break;
                }
                // Reading the clock costs about as much as drawing a layout, so
                // it is read once every few layouts.
                if (redrawn % kLayoutsPerClockReading == 0 && timer.Spent()) {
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
            ForEachCell(Without(occupied, notCounted), [&](int cell) { ++tally.counts[cell]; });
            ++tally.samples;
            if (timer.Spent()) {
                tally.outOfTime = true;
                break;
            }
        }
        tally.draws = draws;
        return tally;
    }
};
