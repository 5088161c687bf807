#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/EngineClock.h"

// Figures shared by the parts of the engine benchmark.

// Time and effort of one search: wall time, and the CPU time of the thread
// that ran it, which other work on a busy machine does not inflate.
struct SearchSample {
    double ms = 0;
    double cpuMs = 0;
    int samples = 0;
    int64_t draws = 0;
};

// CPU time used so far by the calling thread, in milliseconds.
double ThreadCpuMs();

inline double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs `search` on the calling thread; its wall and CPU time.
template <typename Search>
SearchSample TimeSearch(Search search)
{
    SearchSample sample;
    const double cpuStart = ThreadCpuMs();
    const auto start = std::chrono::steady_clock::now();
    search();
    sample.ms = MillisecondsSince(start);
    sample.cpuMs = ThreadCpuMs() - cpuStart;
    return sample;
}

// The engine's clock for the benchmark's searches. The search reads the tick
// count after each layout it counts, every few layouts drawn again and every
// few failed draws, and this tick count advances by one millisecond every
// kReadingsPerMs readings: the 2000 ms budget cuts a search short after the
// same work on every machine, so the choices, and the signature, do not depend
// on the machine's speed or load. kReadingsPerMs is roughly what a search on
// a desktop processor reads in a real millisecond. The seed of each search is
// set by the benchmark.
class WorkClock {
public:
    static constexpr uint64_t kReadingsPerMs = 1024;

    WorkClock() : m_shared(std::make_shared<Shared>()) {}

    EngineClock Clock() const;
    void SetSeed(uint32_t seed) { m_shared->seed = seed; }
    uint64_t Readings() const { return m_shared->readings; }

private:
    struct Shared {
        uint64_t readings = 0;
        uint32_t seed = 0;
    };
    std::shared_ptr<Shared> m_shared;
};

// Accumulates a 64-bit FNV-1a hash of the engine's choices.
class ChoiceSignature {
public:
    void Add(int64_t value)
    {
        for (int byte = 0; byte < 8; ++byte) {
            m_hash ^= static_cast<uint64_t>(value >> (8 * byte)) & 0xff;
            m_hash *= 1099511628211ull;
        }
    }
    uint64_t Value() const { return m_hash; }

private:
    uint64_t m_hash = 14695981039346656037ull;
};

// The value below which a fraction p of the sorted values lie (nearest rank).
inline double Percentile(const std::vector<double>& sorted, double p)
{
    if (sorted.empty()) {
        return 0;
    }
    size_t rank = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    return sorted[std::min(sorted.size(), std::max<size_t>(rank, 1)) - 1];
}

struct StrengthResult {
    std::vector<double> shotsPerGame;
    std::vector<SearchSample> searches;
    uint64_t clockReadings = 0; // of the work clock, over all searches
};

// Plays `games` games against a random fleet, one per seed from `firstSeed`.
StrengthResult PlayGames(uint32_t firstSeed, int games, ChoiceSignature& signature);

struct PositionResult {
    const char* name;
    std::vector<SearchSample> engine;    // Engine::Search, one per seed
    std::vector<SearchSample> reference; // the plain search, on the same seeds
    int differentChoices = 0;            // seeds on which the two chose different cells
};

// Searches each fixed position once per seed with the engine and with the
// plain reference search, taking turns, so that both meet the same load.
std::vector<PositionResult> SearchFixedPositions(int seedsPerPosition, ChoiceSignature& signature);

// Milliseconds from setting abortSearch to the search's return, one per run.
std::vector<double> MeasureAbortLatency(int runs);
