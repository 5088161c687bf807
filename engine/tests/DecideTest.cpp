#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/Engine.h"
#include "engine/tests/EngineTestSupport.h"

namespace {

using Codes = std::vector<int32_t>;

const Board kOneHit = BoardFromPicture({
    "..........", "..........", "..........", "...o......", "....X.....",
    "..........", "..........", "..........", "..........", "..........",
});

// Only an abort ends a search on this board while the clock stands still.
const Board kUnexplainable = BoardFromPicture({
    "X.........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", ".........X",
});

// Waits for the running search; fails the test instead of hanging.
bool WaitForSearch(const Engine& engine)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (engine.searching.load(std::memory_order_acquire)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

struct DecideCase {
    const char* name;
    std::string state;
    Codes codes;
};

TEST(Decide, ActionCodesFromTheScreenState)
{
    const DecideCase cases[] = {
        {"nothing on screen", StateWith({}), {}},
        {"game event on the player's turn", TurnState({18}, {4}), {4}},
        {"first event wins", StateWith({7, 2, 5}), {2}},
        {"last event position", StateWith({8, 10}), {8}},
        {"event before weapon icon", StateWith({0, 22}), {0}},
        {"weapon icon without banner", StateWith({22}), {11}},
        {"weapon icon without banner beats controls and turn", TurnState({18}, {30, 9, 10}), {11}},
        {"weapon icon with banner", StateWith({21, 25}), {}},
        {"both controls", StateWith({9, 10}), {10, 9}},
        {"first control", StateWith({10}), {10}},
        {"second control alone", StateWith({9}), {}},
        {"half of the turn lamps", StateWith({19, 18}), {}},
    };
    for (const DecideCase& c : cases) {
        Engine engine;
        engine.clock = FakeClock(1).Clock();
        engine.screenBoard = kOneHit;
        EXPECT_EQ(engine.Decide(c.state), c.codes) << c.name;
        EXPECT_FALSE(engine.searching) << c.name;
    }
}

TEST(Decide, GameEventForgetsTheLastSearchStart)
{
    Engine engine;
    engine.clock = FakeClock(1).Clock();
    engine.screenBoard = kOneHit;
    const std::string turn = TurnState({13});
    EXPECT_EQ(engine.Decide(turn), Codes{});
    ASSERT_TRUE(WaitForSearch(engine));
    EXPECT_EQ(engine.startState, turn);

    EXPECT_EQ(engine.Decide(TurnState({13}, {4})), Codes{4});
    EXPECT_TRUE(engine.startState.empty());
    EXPECT_FALSE(engine.searching);

    // The same turn again now counts as changed and searches anew.
    EXPECT_EQ(engine.Decide(turn), Codes{});
    EXPECT_EQ(engine.startState, turn);
    ASSERT_TRUE(WaitForSearch(engine));
}

struct ShortCase {
    std::string state;
    const char* name;
};

TEST(Decide, ShortStateIsRefused)
{
    const ShortCase cases[] = {
        {"", "empty"},
        {"....", "no event positions"},
        {StateWith({}).substr(0, 21), "stops before the banner"},
        {StateWith({}).substr(0, 29), "stops inside the weapons"},
        {TurnState({13}, {21}).substr(0, 22), "banner and turn shown, weapons cut short"},
    };
    for (const ShortCase& c : cases) {
        Engine engine;
        engine.clock = FakeClock(1).Clock();
        engine.screenBoard = kOneHit;
        EXPECT_THROW(engine.Decide(c.state), std::invalid_argument) << c.name;
        EXPECT_FALSE(engine.searching) << c.name;
    }
    // An event early in a short string is still read.
    Engine engine;
    EXPECT_EQ(engine.Decide("..X"), Codes{2});
}

TEST(Decide, SearchStartsOnTheTurnAndFiresOnceFinished)
{
    const uint32_t seed = 1234567;
    const std::string state = TurnState({13});
    Engine engine;
    engine.clock = FakeClock(seed).Clock();
    engine.screenBoard = kOneHit;

    EXPECT_EQ(engine.Decide(state), Codes{});
    EXPECT_EQ(engine.startState, state);
    EXPECT_FALSE(BoardsDiffer(engine.startBoard, kOneHit));
    ASSERT_TRUE(WaitForSearch(engine));

    // The shot the search stored before clearing `searching` is the one seen.
    const ShotPoint expected = ReferenceSearch(kOneHit, state, seed);
    EXPECT_EQ(engine.shot.load(), expected);
    EXPECT_EQ(engine.Decide(state), Codes{kFireAction});
    EXPECT_FALSE(engine.searching);
    EXPECT_EQ(engine.Decide(state), Codes{kFireAction});

    // Only the centre points moved: not a change, no new search.
    Board moved = kOneHit;
    for (square& cell : moved) {
        cell.x += 5;
    }
    engine.screenBoard = moved;
    EXPECT_EQ(engine.Decide(state), Codes{kFireAction});
    EXPECT_FALSE(engine.searching);

    // A new marker on the grid is: the old shot is dropped and a search runs.
    Board fired = kOneHit;
    fired[44].sunk = true;
    engine.screenBoard = fired;
    EXPECT_EQ(engine.Decide(state), Codes{});
    ASSERT_TRUE(WaitForSearch(engine));
    EXPECT_EQ(engine.Decide(state), Codes{kFireAction});
}

TEST(Decide, NoShotLeftGivesNoFireCode)
{
    Board allFired = kOneHit;
    for (square& cell : allFired) {
        cell.miss = true;
    }
    Engine engine;
    engine.clock = FakeClock(1).Clock();
    engine.screenBoard = allFired;
    EXPECT_EQ(engine.Decide(TurnState({13})), Codes{});
    ASSERT_TRUE(WaitForSearch(engine));
    EXPECT_EQ(engine.Decide(TurnState({13})), Codes{});
}

TEST(Decide, ChangeDuringTheSearchAbortsItAndTheNextTurnSearchesAgain)
{
    const std::string state = TurnState({13});
    Engine engine;
    engine.clock = FakeClock(1).Clock();
    engine.screenBoard = kUnexplainable;
    EXPECT_EQ(engine.Decide(state), Codes{});
    ASSERT_TRUE(engine.searching);

    // While it runs, a changed screen only stops it; the search's inputs stay.
    Board changed = kUnexplainable;
    changed[55].miss = true;
    engine.screenBoard = changed;
    EXPECT_EQ(engine.Decide(state), Codes{});
    EXPECT_TRUE(engine.abortSearch);
    ASSERT_TRUE(WaitForSearch(engine));
    EXPECT_FALSE(engine.shot.load().IsCell());

    // Idle again: the change starts a fresh search on the new board.
    EXPECT_EQ(engine.Decide(state), Codes{});
    EXPECT_FALSE(engine.abortSearch);
    EXPECT_FALSE(BoardsDiffer(engine.startBoard, changed));
    EXPECT_FALSE(BoardsDiffer(engine.engineBoard, changed));
    // Destroying the engine stops the search that is still running.
}

TEST(Decide, StateChangeDuringTheSearchAbortsIt)
{
    Engine engine;
    engine.clock = FakeClock(1).Clock();
    engine.screenBoard = kUnexplainable;
    EXPECT_EQ(engine.Decide(TurnState({13})), Codes{});
    ASSERT_TRUE(engine.searching);
    EXPECT_EQ(engine.Decide(TurnState({13, 15})), Codes{});
    ASSERT_TRUE(WaitForSearch(engine));
    EXPECT_FALSE(engine.shot.load().IsCell());
    EXPECT_EQ(engine.engineState, TurnState({13}));
}

TEST(Decide, DestroyingTheEngineStopsItsSearch)
{
    auto engine = std::make_unique<Engine>();
    engine->clock = FakeClock(1).Clock();
    engine->screenBoard = kUnexplainable;
    engine->Decide(TurnState({13}));
    ASSERT_TRUE(engine->searching);
    // The search thread reads the engine until it stops; under the address
    // sanitizer a destructor that did not wait for it fails here.
    engine.reset();
}

} // namespace
