// The shot engine's main job until the program exists: it plays simulated
// games and prints its strength and speed, then one line each of
//   strength: games=N mean=M median=M p90=M
//   search: searches=N median_ms=T p99_ms=T p999_ms=T max_ms=T short=K
//   signature: S
// so that runs can be compared. The signature changes when any choice does.
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "bench/engine_bench.h"
#include "engine/Engine.h"

namespace {

constexpr uint32_t kFirstGameSeed = 1;
constexpr int kDefaultGames = 1000;
constexpr int kSeedsPerPosition = 200;
constexpr int kPlainSeedsPerPosition = 10;
constexpr int kAbortRuns = 20;

double Mean(const std::vector<double>& values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

std::vector<double> Sorted(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

int main(int argc, char** argv)
{
    // An optional argument sets the number of games (for quick runs).
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultGames;
    ChoiceSignature signature;

    std::vector<PositionResult> positions = SearchFixedPositions(kSeedsPerPosition, kPlainSeedsPerPosition, signature);
    std::printf("Search time on fixed positions (%d seeds each; the plain cell-by-cell search on %d of them):\n",
                kSeedsPerPosition, kPlainSeedsPerPosition);
    for (const PositionResult& position : positions) {
        std::vector<double> ms = Sorted(position.ms);
        std::vector<double> plainMs = Sorted(position.plainMs);
        std::printf("  %-32s median %7.3f ms  mean %7.3f ms  max %7.3f ms | plain median %8.3f ms (%.0fx)%s\n",
                    position.name, Percentile(ms, 0.5), Mean(ms), ms.back(), Percentile(plainMs, 0.5),
                    Percentile(plainMs, 0.5) / Percentile(ms, 0.5),
                    position.differentChoices ? "  CHOICES DIFFER" : "");
    }

    std::vector<double> abortMs = Sorted(MeasureAbortLatency(kAbortRuns));
    std::printf("Abort: answered %.3f ms after the flag at the median, %.3f ms at most (%d runs)\n",
                Percentile(abortMs, 0.5), abortMs.back(), kAbortRuns);

    StrengthResult strength = PlayGames(kFirstGameSeed, games, signature);
    std::vector<double> shots = Sorted(strength.shotsPerGame);
    std::vector<double> searchMs;
    std::vector<double> samples;
    int shortSearches = 0;
    for (const SearchSample& search : strength.searches) {
        searchMs.push_back(search.ms);
        samples.push_back(search.samples);
        shortSearches += search.samples < kSearchSamples ? 1 : 0;
    }
    searchMs = Sorted(searchMs);
    for (double s : shots) {
        signature.Add(static_cast<int64_t>(s));
    }
    std::printf("Games against a random fleet of 5, 4, 4, 3, 3, 2: %d games, %.2f shots on average "
                "(fewest %.0f, most %.0f; random firing needs 96.4)\n",
                games, Mean(shots), shots.front(), shots.back());
    std::printf("Searches in those games: %zu, mean %.3f ms, %.1f layouts counted on average, "
                "%d ended by the 2000 ms budget with fewer than %d\n",
                searchMs.size(), Mean(searchMs), Mean(samples), shortSearches, kSearchSamples);
    std::printf("\n");
    std::printf("strength: games=%d mean=%.2f median=%.1f p90=%.1f\n", games, Mean(shots),
                Percentile(shots, 0.5), Percentile(shots, 0.9));
    std::printf("search: searches=%zu median_ms=%.4f p99_ms=%.3f p999_ms=%.3f max_ms=%.3f short=%d\n",
                searchMs.size(), Percentile(searchMs, 0.5), Percentile(searchMs, 0.99),
                Percentile(searchMs, 0.999), searchMs.back(), shortSearches);
    std::printf("signature: %llu\n", static_cast<unsigned long long>(signature.Value()));
    return 0;
}
