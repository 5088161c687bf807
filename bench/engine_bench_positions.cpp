// Search time on fixed positions, and how quickly a search answers an abort.
#include "bench/engine_bench.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "testsupport/EngineTestSupport.h"

namespace {

struct FixedPosition {
    const char* name;
    std::vector<std::string> picture;
    std::string state;
};

std::vector<FixedPosition> Positions()
{
    const std::string everyShip = TurnState({13, 14, 15, 16, 17, 18});
    return {
        {"empty board",
         {"..........", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", "..........", ".........."},
         everyShip},
        {"one open hit",
         {"..........", "..o.......", "..........", "......o...", "....X.....",
          "..........", ".o........", "..........", "........o.", ".........."},
         everyShip},
        {"open hits on three ships",
         {"..........", "..X....o..", "..........", "......o...", "...o......",
          ".......X..", "..o.......", "..........", ".X......o.", ".........."},
         everyShip},
        {"two hits in a row and one apart",
         {"....o.....", "..........", ".o..XX....", "..........", "........o.",
          "..o.......", "..........", "......X...", "..o.......", ".....o...."},
         everyShip},
        {"late game, two ships damaged",
         {"oo.o.SSSSS", ".o..o...o.", "o.S.o.o...", "..S...o.o.", "o.S..o....",
          ".o.o...o.o", "..o..XX...", "o....o..o.", ".oSSS..o..", "o.X....o.o"},
         TurnState({13, 14, 17})},
        {"late game, last ship",
         {"oo.o.SSSSS", ".o..o.S.o.", "o.S.o.S...", "..S.SoS.o.", "o.S.So.S..",
          ".o.oS..So.", "..o.S..S..", "o....o.So.", ".oSSS..o..", "o.o..o.o.o"},
         TurnState({13})},
        {"cross weapon shown",
         {"..........", "..o.......", "..........", "......o...", "....X.....",
          "..........", ".o........", "..........", "........o.", ".........."},
         TurnState({13, 14, 15, 16, 17, 18}, {29})},
    };
}

// Two open hits in opposite corners and only the 2-cell ship afloat: the
// search draws layouts until it is stopped.
const Board& Unexplainable()
{
    static const Board board = BoardFromPicture({
        "X.........", "..........", "..........", "..........", "..........",
        "..........", "..........", "..........", "..........", ".........X",
    });
    return board;
}

} // namespace

std::vector<PositionResult> SearchFixedPositions(int seedsPerPosition, ChoiceSignature& signature)
{
    const std::vector<FixedPosition> positions = Positions();
    std::vector<std::unique_ptr<Engine>> engines;
    std::vector<PositionResult> results;
    WorkClock clock;
    for (const FixedPosition& position : positions) {
        engines.push_back(std::make_unique<Engine>());
        Engine& engine = *engines.back();
        engine.clock = clock.Clock();
        engine.engineState = position.state;
        engine.engineBoard = BoardFromPicture(position.picture);
        results.push_back(PositionResult{position.name, {}, {}, 0});
    }
    // Seed by seed, every position with the engine and then with the plain
    // search: a stretch of load on the machine falls on both alike.
    for (int s = 0; s < seedsPerPosition; ++s) {
        const uint32_t seed = 1700000000u + static_cast<uint32_t>(s);
        clock.SetSeed(seed);
        for (size_t p = 0; p < positions.size(); ++p) {
            Engine& engine = *engines[p];
            PositionResult& result = results[p];
            SearchReport report;
            ShotPoint shot;
            SearchSample search = TimeSearch([&] { shot = engine.Search(engine.engineBoard, &report); });
            search.samples = report.samples;
            search.draws = report.draws;
            result.engine.push_back(search);
            signature.Add(CellAt(engine.engineBoard, shot));

            ShotPoint plain;
            int64_t plainDraws = 0;
            SearchSample reference = TimeSearch(
                [&] { plain = ReferenceSearch(engine.engineBoard, positions[p].state, seed, &plainDraws); });
            reference.samples = kSearchSamples;
            reference.draws = plainDraws;
            result.reference.push_back(reference);
            result.differentChoices += plain != shot ? 1 : 0;
        }
    }
    return results;
}

std::vector<double> MeasureAbortLatency(int runs)
{
    std::vector<double> latencies;
    for (int run = 0; run < runs; ++run) {
        Engine engine;
        engine.engineState = TurnState({13});
        engine.engineBoard = Unexplainable();
        std::atomic<bool> started{false};
        std::chrono::steady_clock::time_point returned;
        std::thread search([&] {
            started = true;
            engine.Search(engine.engineBoard);
            returned = std::chrono::steady_clock::now();
        });
        while (!started) {
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        auto flagged = std::chrono::steady_clock::now();
        engine.abortSearch = true;
        search.join();
        latencies.push_back(std::chrono::duration<double, std::milli>(returned - flagged).count());
    }
    return latencies;
}
