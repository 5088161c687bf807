#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/Engine.h"
#include "testsupport/EngineTestSupport.h"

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
        {"nothing on screen", ScreenStateWith({}), {}},
        {"game event on the player's turn", TurnState({18}, {4}), {4}},
        {"first event wins", ScreenStateWith({7, 2, 5}), {2}},
        {"last event position", ScreenStateWith({8, 10}), {8}},
        {"event before weapon icon", ScreenStateWith({0, 22}), {0}},
        {"weapon icon without banner", ScreenStateWith({22}), {11}},
        {"weapon icon without banner beats controls and turn", TurnState({18}, {30, 9, 10}), {11}},
        {"weapon icon with banner", ScreenStateWith({21, 25}), {}},
        {"both controls", ScreenStateWith({9, 10}), {10, 9}},
        {"first control", ScreenStateWith({10}), {10}},
        {"second control alone", ScreenStateWith({9}), {}},
        {"half of the turn lamps", ScreenStateWith({19, 18}), {}},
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
        {ScreenStateWith({}).substr(0, 21), "stops before the banner"},
        {ScreenStateWith({}).substr(0, 29), "stops inside the weapons"},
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

TEST(Decide, SearchThreadThatCannotStartIsTriedAgainOnTheNextCall)
{
    const uint32_t seed = 1234567;
    const std::string state = TurnState({13});
    Engine engine;
    engine.clock = FakeClock(seed).Clock();
    engine.screenBoard = kOneHit;
    int attempts = 0;
    bool threadsLeft = false;
    engine.threadStarting = [&] {
        ++attempts;
        if (!threadsLeft) {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        }
    };

    // No thread: no search is waited for, no shot, and every call tries anew.
    for (int call = 1; call <= 3; ++call) {
        EXPECT_EQ(engine.Decide(state), Codes{}) << call;
        EXPECT_FALSE(engine.searching) << call;
        EXPECT_FALSE(engine.shot.load().IsCell()) << call;
        EXPECT_EQ(attempts, call);
    }

    // Threads to be had again: the same position is searched and its shot fired.
    threadsLeft = true;
    EXPECT_EQ(engine.Decide(state), Codes{});
    EXPECT_EQ(attempts, 4);
    ASSERT_TRUE(WaitForSearch(engine));
    EXPECT_EQ(engine.shot.load(), ReferenceSearch(kOneHit, state, seed));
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

// One screen reading: the state string and the board.
struct Screen {
    std::string state;
    Board board;
};

struct ReturnCase {
    const char* name;
    std::vector<Screen> screens; // the first starts the search; the rest come while it runs
};

// However the screen wavers while a search runs, once it settles the turn ends
// in a shot for the position that stays on screen.
TEST(Decide, ScreenSettlingDuringTheSearchEndsInAShotForIt)
{
    const uint32_t seed = 4242;
    const std::string turn = TurnState({13, 16});
    Board flicker = kOneHit;
    flicker[77].miss = true;
    Board fired = kOneHit;
    fired[34].miss = true;
    const Screen a{turn, kOneHit};
    const ReturnCase cases[] = {
        {"A", {a}},
        {"A, banner for one tick, A", {a, {TurnState({13, 16}, {21}), kOneHit}, a}},
        {"A, a turn lamp misread once, A", {a, {ScreenStateWith({13, 16, 19}), kOneHit}, a}},
        {"A, a cell misread once, A", {a, {turn, flicker}, a}},
        {"A, game-over event, A", {a, {TurnState({13, 16}, {2}), kOneHit}, a}},
        {"A, then a shot fired: B", {a, {turn, fired}}},
    };
    for (const ReturnCase& c : cases) {
        Engine engine;
        HeldClock clock(seed, 1); // destroyed first: lets a held search go
        engine.clock = clock.Clock();
        for (const Screen& screen : c.screens) {
            engine.screenBoard = screen.board;
            engine.Decide(screen.state);
            ASSERT_TRUE(engine.searching) << c.name; // the first search is held all along
        }
        clock.Release();

        const Screen& last = c.screens.back();
        Codes codes;
        for (int call = 0; call < 3 && codes.empty(); ++call) {
            ASSERT_TRUE(WaitForSearch(engine)) << c.name;
            codes = engine.Decide(last.state);
        }
        EXPECT_EQ(codes, Codes{kFireAction}) << c.name;
        EXPECT_EQ(engine.shot.load(), ReferenceSearch(last.board, last.state, seed)) << c.name;
    }
}

// A search that finishes between Decide's look at the screen and its answer
// has computed its shot for the board it started on; the screen has moved on.
TEST(Decide, ShotFinishedDuringTheCallIsNotFiredAtANewerBoard)
{
    const uint32_t seed = 99;
    const std::string turn = TurnState({13});

    // The cell a search that stops after one layout chooses on kOneHit.
    int oldChoice = -1;
    {
        Engine probe;
        HeldClock probeClock(seed, 2);
        probeClock.Release();
        probe.clock = probeClock.Clock();
        probe.engineState = turn;
        probe.engineBoard = kOneHit;
        oldChoice = CellAt(kOneHit, probe.Search(kOneHit));
    }
    ASSERT_GE(oldChoice, 0);

    Engine engine;
    HeldClock clock(seed, 2);
    engine.clock = clock.Clock();
    engine.screenBoard = kOneHit;
    EXPECT_EQ(engine.Decide(turn), Codes{});
    ASSERT_TRUE(clock.WaitUntilHolding());

    // Meanwhile that very cell has been fired at. The search finishes just
    // after Decide has compared the screen, with its shot for kOneHit.
    Board fired = kOneHit;
    fired[oldChoice].miss = true;
    engine.screenBoard = fired;
    bool finished = false;
    engine.screenCompared = [&] {
        if (!finished) {
            clock.Release();
            finished = WaitForSearch(engine);
        }
    };
    EXPECT_EQ(engine.Decide(turn), Codes{});
    ASSERT_TRUE(finished);
    ASSERT_EQ(CellAt(kOneHit, engine.shot.load()), oldChoice);

    // The next calls search the new board and fire at its cell.
    EXPECT_EQ(engine.Decide(turn), Codes{});
    ASSERT_TRUE(WaitForSearch(engine));
    EXPECT_EQ(engine.Decide(turn), Codes{kFireAction});
    EXPECT_EQ(engine.shot.load(), ReferenceSearch(fired, turn, seed));
    EXPECT_NE(CellAt(fired, engine.shot.load()), oldChoice);
}

// A finished shot waits while the screen shows something else and is fired
// once its own position is back.
TEST(Decide, FinishedShotWaitsForItsPosition)
{
    const std::string turn = TurnState({13});
    Engine engine;
    engine.clock = FakeClock(5).Clock();
    engine.screenBoard = kOneHit;
    EXPECT_EQ(engine.Decide(turn), Codes{});
    ASSERT_TRUE(WaitForSearch(engine));

    EXPECT_EQ(engine.Decide(ScreenStateWith({13, 19})), Codes{}); // the opponent's lamp
    EXPECT_FALSE(engine.searching);
    EXPECT_EQ(engine.Decide(turn), Codes{kFireAction});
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
