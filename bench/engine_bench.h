#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

// Figures shared by the parts of the engine benchmark.

// Time and effort of one Engine::Search.
struct SearchSample {
    double ms = 0;
    int samples = 0;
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

inline double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct StrengthResult {
    std::vector<double> shotsPerGame;
    std::vector<SearchSample> searches;
};

// Plays `games` games against a random fleet, one per seed from `firstSeed`.
StrengthResult PlayGames(uint32_t firstSeed, int games, ChoiceSignature& signature);

struct PositionResult {
    const char* name;
    std::vector<double> ms;      // Engine::Search, one per seed
    std::vector<double> plainMs; // the plain cell-by-cell search, on the first seeds
    int differentChoices = 0;    // seeds on which the two chose different cells
};

// Searches each fixed position once per seed, and with the plain search of
// the tests on the first `plainSeeds` of them.
std::vector<PositionResult> SearchFixedPositions(int seedsPerPosition, int plainSeeds, ChoiceSignature& signature);

// Milliseconds from setting abortSearch to the search's return, one per run.
std::vector<double> MeasureAbortLatency(int runs);
