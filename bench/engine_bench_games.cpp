// The engine against a simulated opponent: each search sees the grid as the
// game shows it and the ships still afloat; the shot is fired and the next
// search follows, until the fleet is sunk.
#include "bench/engine_bench.h"

#include "engine/Engine.h"
#include "testsupport/EngineTestSupport.h"
#include "testsupport/SimulatedGame.h"

namespace {

// A game that takes this many shots is broken, not slow.
constexpr int kShotLimit = 300;

} // namespace

StrengthResult PlayGames(uint32_t firstSeed, int games, ChoiceSignature& signature)
{
    StrengthResult result;
    Engine engine;
    WorkClock clock;
    engine.clock = clock.Clock();
    for (int game = 0; game < games; ++game) {
        SimulatedGame sim(firstSeed + static_cast<uint32_t>(game));
        while (!sim.Over() && sim.Shots() < kShotLimit) {
            engine.engineState = sim.State();
            engine.engineBoard = sim.Grid();
            // Every search gets its own seed, the same on every run.
            clock.SetSeed((firstSeed + static_cast<uint32_t>(game)) * 1000u + static_cast<uint32_t>(sim.Shots()));
            SearchReport report;
            ShotPoint shot;
            SearchSample search = TimeSearch([&] { shot = engine.Search(engine.engineBoard, &report); });
            search.samples = report.samples;
            search.draws = report.draws;
            result.searches.push_back(search);
            int cell = CellAt(engine.engineBoard, shot);
            signature.Add(cell);
            if (cell < 0) {
                break;
            }
            sim.Fire(cell);
        }
        result.shotsPerGame.push_back(sim.Over() ? sim.Shots() : kShotLimit);
    }
    result.clockReadings = clock.Readings();
    return result;
}
