// The shot engine's main job until the program exists: it plays simulated
// games and prints its strength and speed, then the machine-readable lines
//   strength: games=N mean=M median=M p90=M
//   signature: S
//   draws: ns_per_draw=T draws=N
//   search: median_ms=M p99_ms=P p99_cpu_ms=C search_ratio=R short=N searches=S
// so that runs can be compared. The signature changes when any choice does;
// it is the same on every machine, the searches' budget being counted in work
// (WorkClock). median_ms, p99_ms and p99_cpu_ms are the wall and CPU times of
// the searches in the games; search_ratio is how many times the plain
// reference search's median CPU time on the fixed positions exceeds the
// engine's on the same positions and seeds.
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "bench/engine_bench.h"
#include "engine/Engine.h"

namespace {

constexpr uint32_t kFirstGameSeed = 1;
constexpr int kDefaultGames = 1000;
constexpr int kSeedsPerPosition = 200;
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

std::vector<double> WallMs(const std::vector<SearchSample>& searches)
{
    std::vector<double> ms;
    for (const SearchSample& search : searches) {
        ms.push_back(search.ms);
    }
    return Sorted(ms);
}

std::vector<double> CpuMs(const std::vector<SearchSample>& searches)
{
    std::vector<double> ms;
    for (const SearchSample& search : searches) {
        ms.push_back(search.cpuMs);
    }
    return Sorted(ms);
}

} // namespace

int main(int argc, char** argv)
{
    // An optional argument sets the number of games (for quick runs).
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultGames;
    ChoiceSignature signature;

    std::vector<PositionResult> positions = SearchFixedPositions(kSeedsPerPosition, signature);
    std::printf("Fixed positions, %d seeds each, the engine and the plain reference search taking turns "
                "(CPU time of the searching thread):\n",
                kSeedsPerPosition);
    std::vector<SearchSample> engineSearches;
    std::vector<SearchSample> referenceSearches;
    for (const PositionResult& position : positions) {
        std::vector<double> cpu = CpuMs(position.engine);
        std::vector<double> plainCpu = CpuMs(position.reference);
        std::printf("  %-32s engine median %7.3f ms  max %7.3f ms | plain median %8.3f ms (%.1fx)%s\n",
                    position.name, Percentile(cpu, 0.5), cpu.back(), Percentile(plainCpu, 0.5),
                    Percentile(plainCpu, 0.5) / Percentile(cpu, 0.5),
                    position.differentChoices ? "  CHOICES DIFFER" : "");
        engineSearches.insert(engineSearches.end(), position.engine.begin(), position.engine.end());
        referenceSearches.insert(referenceSearches.end(), position.reference.begin(), position.reference.end());
    }
    const double searchRatio = Percentile(CpuMs(referenceSearches), 0.5) / Percentile(CpuMs(engineSearches), 0.5);

    std::vector<double> abortMs = Sorted(MeasureAbortLatency(kAbortRuns));
    std::printf("Abort: answered %.3f ms after the flag at the median, %.3f ms at most (%d runs)\n",
                Percentile(abortMs, 0.5), abortMs.back(), kAbortRuns);

    StrengthResult strength = PlayGames(kFirstGameSeed, games, signature);
    std::vector<double> shots = Sorted(strength.shotsPerGame);
    std::vector<double> searchMs = WallMs(strength.searches);
    std::vector<double> searchCpuMs = CpuMs(strength.searches);
    std::vector<double> samples;
    int shortSearches = 0;
    int64_t draws = 0;
    for (const SearchSample& search : strength.searches) {
        samples.push_back(search.samples);
        shortSearches += search.samples < kSearchSamples ? 1 : 0;
        draws += search.draws;
    }
    for (double s : shots) {
        signature.Add(static_cast<int64_t>(s));
    }
    const double totalCpuMs = std::accumulate(searchCpuMs.begin(), searchCpuMs.end(), 0.0);
    std::printf("Games against a random fleet of 5, 4, 4, 3, 3, 2: %d games, %.2f shots on average "
                "(fewest %.0f, most %.0f; random firing needs 96.4)\n",
                games, Mean(shots), shots.front(), shots.back());
    std::printf("Searches in those games: %zu, mean %.3f ms wall, %.3f ms CPU, max %.1f ms CPU, "
                "%.1f layouts counted on average, %d ended by the 2000 ms budget with fewer than %d\n",
                searchMs.size(), Mean(searchMs), Mean(searchCpuMs), searchCpuMs.back(), Mean(samples),
                shortSearches, kSearchSamples);
    std::printf("Work clock: %.0f readings per CPU millisecond of search here (it counts %llu as one ms)\n",
                totalCpuMs > 0 ? static_cast<double>(strength.clockReadings) / totalCpuMs : 0.0,
                static_cast<unsigned long long>(WorkClock::kReadingsPerMs));
    std::printf("\n");
    std::printf("strength: games=%d mean=%.2f median=%.1f p90=%.1f\n", games, Mean(shots),
                Percentile(shots, 0.5), Percentile(shots, 0.9));
    std::printf("signature: %llu\n", static_cast<unsigned long long>(signature.Value()));
    std::printf("draws: ns_per_draw=%.2f draws=%lld\n", draws > 0 ? totalCpuMs * 1e6 / draws : 0.0,
                static_cast<long long>(draws));
    std::printf("search: median_ms=%.4f p99_ms=%.3f p99_cpu_ms=%.3f search_ratio=%.2f short=%d searches=%zu\n",
                Percentile(searchMs, 0.5), Percentile(searchMs, 0.99), Percentile(searchCpuMs, 0.99), searchRatio,
                shortSearches, searchMs.size());
    return 0;
}
