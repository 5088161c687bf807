// Search time on fixed positions, and how quickly a search answers an abort.
#include "bench/engine_bench.h"

#include <atomic>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/tests/EngineTestSupport.h"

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

std::vector<PositionResult> SearchFixedPositions(int seedsPerPosition, int plainSeeds, ChoiceSignature& signature)
{
    std::vector<PositionResult> results;
    for (const FixedPosition& position : Positions()) {
        Engine engine;
        uint32_t seed = 0;
        engine.clock.calendarSeconds = [&seed] { return seed; };
        engine.engineState = position.state;
        engine.engineBoard = BoardFromPicture(position.picture);
        PositionResult result{position.name, {}, {}, 0};
        for (int s = 0; s < seedsPerPosition; ++s) {
            seed = 1700000000u + static_cast<uint32_t>(s);
            auto start = std::chrono::steady_clock::now();
            ShotPoint shot = engine.Search(engine.engineBoard);
            result.ms.push_back(MillisecondsSince(start));
            signature.Add(CellAt(engine.engineBoard, shot));
            if (s < plainSeeds) {
                start = std::chrono::steady_clock::now();
                ShotPoint plain = ReferenceSearch(engine.engineBoard, position.state, seed);
                result.plainMs.push_back(MillisecondsSince(start));
                result.differentChoices += plain != shot ? 1 : 0;
            }
        }
        results.push_back(result);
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
