// Learning the opponents' fleets, against the kinds of players the simulator
// draws (uniform, edge huggers, no-touch, favourite layouts, a mix): for each
// kind the engine learns the fleets of 200 won games, then plays 1000 games
// with and without what it learned, on the same fleets and the same search
// seeds. The searches' budget is counted in work (WorkClock), so the shots
// are the same on every machine. Prints, last:
//   learned_search: plain_median_cpu_ms=A learned_median_cpu_ms=B ratio=R positions=N
//   learned: population=P plain=M1 learned=M2 gain=G se=E     (one per population)
// gain is M1 - M2 (shots saved per game), se its standard error over the
// paired games. The search times are CPU times of both searches on the same
// positions: every fourth position of the plain games.
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>
#include <thread>

#include "bench/engine_bench.h"
#include "engine/Engine.h"
#include "engine/LearnedFleets.h"
#include "testsupport/EngineTestSupport.h"
#include "testsupport/SimulatedGame.h"
#include "sim/FleetPopulation.h"

namespace {

constexpr int kDefaultGames = 1000;
constexpr int kDefaultLearnedGames = 200;
constexpr int kShotLimit = 300;
constexpr int kTimedEvery = 4;
constexpr int kThreads = 2;

const sim::Population kPopulations[] = {sim::Population::Uniform, sim::Population::Edge, sim::Population::NoTouch,
                                        sim::Population::Favourite, sim::Population::Mix};
constexpr int kPopulationCount = 5;

using Fleet = std::array<int, kBoardCells>;

// The fleets of `games` won games of a population, counted from the board each
// game ends on.
LearnedFleets Learn(sim::Population population, int games)
{
    LearnedFleets learned;
    RandomSequence random(7000u + static_cast<uint32_t>(population));
    for (int game = 0; game < games; ++game) {
        const Fleet fleet = sim::DrawFleet(population, random);
        SimulatedGame won(0, fleet);
        for (int cell = 0; cell < kBoardCells; ++cell) {
            if (fleet[size_t(cell)] >= 0) {
                won.Fire(cell);
            }
        }
        learned.CountBoard(won.Grid());
    }
    return learned;
}

std::vector<Fleet> Fleets(sim::Population population, int games)
{
    RandomSequence random(9000u + static_cast<uint32_t>(population));
    std::vector<Fleet> fleets;
    for (int game = 0; game < games; ++game) {
        fleets.push_back(sim::DrawFleet(population, random));
    }
    return fleets;
}

struct Searcher {
    Engine engine;
    WorkClock clock;

    explicit Searcher(std::shared_ptr<const LearnedDraws> draws)
    {
        engine.clock = clock.Clock();
        engine.engineLearned = std::move(draws);
    }

    ShotPoint Search(const SimulatedGame& sim, uint32_t seed, double* cpuMs = nullptr)
    {
        engine.engineState = sim.State();
        engine.engineBoard = sim.Grid();
        clock.SetSeed(seed);
        ShotPoint shot;
        SearchSample sample = TimeSearch([&] { shot = engine.Search(engine.engineBoard); });
        if (cpuMs) {
            *cpuMs = sample.cpuMs;
        }
        return shot;
    }
};

struct Run {
    std::vector<double> shots;
    std::vector<double> plainCpuMs;   // on the timed positions
    std::vector<double> learnedCpuMs; // on the same positions
};

// Plays the fleets with `draws` (null: the plain search). With `timed`, every
// kTimedEvery-th position is also searched with `timed` draws, both timed.
Run Play(const std::vector<Fleet>& fleets, std::shared_ptr<const LearnedDraws> draws,
         std::shared_ptr<const LearnedDraws> timed)
{
    Run run;
    Searcher player(draws);
    Searcher other(timed);
    int position = 0;
    for (size_t game = 0; game < fleets.size(); ++game) {
        SimulatedGame sim(static_cast<uint32_t>(game), fleets[game]);
        while (!sim.Over() && sim.Shots() < kShotLimit) {
            const uint32_t seed = static_cast<uint32_t>(game + 1) * 1000u + static_cast<uint32_t>(sim.Shots());
            double cpu = 0;
            const ShotPoint shot = player.Search(sim, seed, &cpu);
            if (timed && ++position % kTimedEvery == 0) {
                double learnedCpu = 0;
                other.Search(sim, seed, &learnedCpu);
                run.plainCpuMs.push_back(cpu);
                run.learnedCpuMs.push_back(learnedCpu);
            }
            const int cell = CellAt(sim.Grid(), shot);
            if (cell < 0) {
                break;
            }
            sim.Fire(cell);
        }
        run.shots.push_back(sim.Over() ? sim.Shots() : kShotLimit);
    }
    return run;
}

double Mean(const std::vector<double>& values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

// Standard error of the mean of a - b over paired values.
double PairedError(const std::vector<double>& a, const std::vector<double>& b)
{
    const size_t n = std::min(a.size(), b.size());
    if (n < 2) {
        return 0;
    }
    std::vector<double> d(n);
    for (size_t i = 0; i < n; ++i) {
        d[i] = a[i] - b[i];
    }
    const double mean = Mean(d);
    double sum = 0;
    for (double x : d) {
        sum += (x - mean) * (x - mean);
    }
    return std::sqrt(sum / (n - 1) / n);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return Percentile(values, 0.5);
}

} // namespace

int main(int argc, char** argv)
{
    // Optional: the games played, the games learned and one population (for quick runs).
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultGames;
    const int learnedGames = argc > 2 ? std::max(0, std::atoi(argv[2])) : kDefaultLearnedGames;
    const std::string only = argc > 3 ? argv[3] : "";
    const auto start = std::chrono::steady_clock::now();

    std::vector<std::vector<Fleet>> fleets;
    std::vector<std::shared_ptr<const LearnedDraws>> draws;
    std::vector<int32_t> apartShares;
    for (sim::Population population : kPopulations) {
        fleets.push_back(Fleets(population, games));
        const LearnedFleets learned = Learn(population, learnedGames);
        draws.push_back(LearnedDrawsFor(learned, true));
        apartShares.push_back(draws.back() ? draws.back()->ApartShare() : 0);
    }

    // Ten runs (each population plain and learned) shared by the threads.
    std::vector<Run> runs(2 * kPopulationCount);
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int job; (job = next++) < 2 * kPopulationCount;) {
                const int p = job / 2;
                const bool learned = job % 2 == 1;
                if (!only.empty() && only != sim::PopulationName(kPopulations[p])) {
                    continue;
                }
                runs[size_t(job)] = learned ? Play(fleets[size_t(p)], draws[size_t(p)], nullptr)
                                            : Play(fleets[size_t(p)], nullptr, draws[size_t(p)]);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    std::vector<double> plainCpu, learnedCpu;
    std::printf("Learning the opponents' fleets: %d games learned, %d played per population, with and without\n",
                learnedGames, games);
    for (int p = 0; p < kPopulationCount; ++p) {
        const Run& plain = runs[size_t(2 * p)];
        plainCpu.insert(plainCpu.end(), plain.plainCpuMs.begin(), plain.plainCpuMs.end());
        learnedCpu.insert(learnedCpu.end(), plain.learnedCpuMs.begin(), plain.learnedCpuMs.end());
        std::printf("  %-10s layouts built apart %5.1f %%; search CPU plain median %.3f ms mean %.3f ms, learned "
                    "median %.3f ms mean %.3f ms\n",
                    sim::PopulationName(kPopulations[p]), 100.0 * apartShares[size_t(p)] / LearnedDraws::kTableSize,
                    Median(plain.plainCpuMs), Mean(plain.plainCpuMs), Median(plain.learnedCpuMs),
                    Mean(plain.learnedCpuMs));
    }
    std::printf("Run time %.0f s\n\n", MillisecondsSince(start) / 1000);
    const double plainMedian = Median(plainCpu);
    const double learnedMedian = Median(learnedCpu);
    std::printf("learned_search: plain_median_cpu_ms=%.4f learned_median_cpu_ms=%.4f ratio=%.2f positions=%zu\n",
                plainMedian, learnedMedian, plainMedian > 0 ? learnedMedian / plainMedian : 0.0, plainCpu.size());
    for (int p = 0; p < kPopulationCount; ++p) {
        const Run& plain = runs[size_t(2 * p)];
        const Run& learned = runs[size_t(2 * p + 1)];
        std::printf("learned: population=%s plain=%.2f learned=%.2f gain=%.2f se=%.2f\n",
                    sim::PopulationName(kPopulations[p]), Mean(plain.shots), Mean(learned.shots),
                    Mean(plain.shots) - Mean(learned.shots), PairedError(plain.shots, learned.shots));
    }
    return 0;
}
