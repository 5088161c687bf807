#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/Engine.h"
#include "testsupport/EngineTestSupport.h"
#include "testsupport/SimulatedGame.h"

namespace {

// Runs Engine::Search the way the search thread does: on engineBoard, with
// engineState, seeded by the clock.
ShotPoint SearchWithSeed(const Board& board, const std::string& state, uint32_t seed,
                         SearchReport* report = nullptr, uint32_t msPerReading = 0)
{
    Engine engine;
    engine.clock = FakeClock(seed, msPerReading).Clock();
    engine.engineState = state;
    engine.engineBoard = board;
    return engine.Search(board, report);
}

const Board kOpenWater = BoardFromPicture({
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", "..........",
});

// Two open hits in opposite corners while only the 2-cell ship is afloat: no
// layout can explain both, so the search keeps drawing until stopped.
const Board kUnexplainable = BoardFromPicture({
    "X.........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", ".........X",
});

// Unoptimised builds (the sanitizer runs) check a shorter list of games.
#ifdef NDEBUG
constexpr uint32_t kComparedGames = 160;
#else
constexpr uint32_t kComparedGames = 40;
#endif

TEST(Search, MatchesThePlainSearchOnGamesInProgress)
{
    for (uint32_t game = 0; game < kComparedGames; ++game) {
        SimulatedGame sim(game);
        sim.FireAtRandom(static_cast<int>(game % 75));
        sim.SinkDamagedShipsBeyond(game % 20 == 7 ? 2 : 1);
        Board board = sim.Grid();
        std::string state = sim.State();
        std::mt19937& extra = sim.Generator();
        if (game % 3 == 0) {
            for (int p = 21; p <= 30; ++p) {
                state[p] = extra() % 4 == 0 ? 'X' : '.';
            }
        }
        if (game % 4 == 1) {
            board[extra() % kBoardCells].marked = true;
        }
        const uint32_t seed = 1700000000u + game * 7919u;
        SearchReport report;
        ShotPoint fast = SearchWithSeed(board, state, seed, &report);
        int64_t plainDraws = 0;
        ShotPoint plain = ReferenceSearch(board, state, seed, &plainDraws);
        ASSERT_EQ(CellAt(board, fast), CellAt(board, plain)) << "game " << game << " state " << state;
        EXPECT_EQ(report.samples, kSearchSamples);
        EXPECT_EQ(report.draws, plainDraws) << "game " << game;
    }
}

// The chosen cells for a few seeds on one position, the same on every
// platform and compiler.
TEST(Search, ReproducesAcrossPlatforms)
{
    const Board board = BoardFromPicture({
        "..o.......", "......o...", "...XX.....", "..........", ".o....SSS.",
        "..........", "........o.", ".o........", "....o.....", "..........",
    });
    const std::string state = TurnState({18, 14, 17, 15, 13});
    const std::pair<uint32_t, int> expected[] = {
        {1, 22}, {1733000000u, 25}, {42, 22}, {7, 25}, {4000000000u, 25}, {123456, 25},
    };
    for (const auto& seedCell : expected) {
        ShotPoint shot = SearchWithSeed(board, state, seedCell.first);
        EXPECT_EQ(CellAt(board, shot), seedCell.second) << "seed " << seedCell.first;
        EXPECT_EQ(shot, ReferenceSearch(board, state, seedCell.first));
    }
}

TEST(Search, WithoutHitsTheShotIsARandomUntouchedCell)
{
    Board board = kOpenWater;
    for (int i : {0, 11, 22, 33, 44, 55, 66, 77, 88, 99, 9, 90}) {
        board[i].miss = true;
    }
    board[45].marked = true;
    std::set<int> chosen;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        int cell = CellAt(board, SearchWithSeed(board, TurnState({18, 14, 17, 16, 15, 13}), seed));
        ASSERT_GE(cell, 0);
        EXPECT_TRUE(board[cell].IsUntouched()) << cell;
        chosen.insert(cell);
    }
    EXPECT_GT(chosen.size(), 20u);
}

struct NeighbourCase {
    const char* name;
    Board board;
    std::set<int> neighbours;
};

TEST(Search, LastShipNextToItsHitGoesNextToIt)
{
    const NeighbourCase cases[] = {
        {"middle", BoardFromPicture({"..........", "..........", "..........", "..........", "....X.....",
                                     "..........", "..........", "..........", "..........", ".........."}),
         {34, 43, 45, 54}},
        {"corner", BoardFromPicture({"X.........", "..........", "..........", "..........", "..........",
                                     "..........", "..........", "..........", "..........", ".........."}),
         {1, 10}},
        {"beside a miss and a sunk ship",
         BoardFromPicture({"..........", "..........", "..........", "....o.....", "....X.....",
                           "....SSS...", "..........", "..........", "..........", ".........."}),
         {43, 45}},
    };
    for (const NeighbourCase& c : cases) {
        for (uint32_t seed : {3u, 99u}) {
            int cell = CellAt(c.board, SearchWithSeed(c.board, TurnState({13}), seed));
            EXPECT_EQ(c.neighbours.count(cell), 1u) << c.name << ": chose " << cell;
        }
    }
}

TEST(Search, NoShipAfloatGivesARandomUntouchedCell)
{
    const Board board = BoardFromPicture({
        "SSSSS.....", "..........", "......X...", "..........", "..........",
        "..........", "..........", "..........", "..........", "..........",
    });
    std::set<int> chosen;
    for (uint32_t seed = 0; seed < 20; ++seed) {
        SearchReport report;
        int cell = CellAt(board, SearchWithSeed(board, TurnState({}), seed, &report));
        ASSERT_GE(cell, 0);
        EXPECT_TRUE(board[cell].IsUntouched());
        EXPECT_EQ(report.samples, kSearchSamples);
        chosen.insert(cell);
    }
    EXPECT_GT(chosen.size(), 10u);
}

TEST(Search, NoCellLeftGivesNoShot)
{
    Board board = kOpenWater;
    for (int i = 0; i < kBoardCells; ++i) {
        board[i].miss = i % 3 != 0;
        board[i].hit = board[i].sunk = i % 3 == 0;
    }
    EXPECT_FALSE(SearchWithSeed(board, TurnState({18, 13}), 5).IsCell());
}

TEST(Search, EmptyBoardGivesNoShotWithoutSearching)
{
    Engine engine;
    FakeClock clock(1);
    engine.clock = clock.Clock();
    engine.engineState = TurnState({18});
    EXPECT_FALSE(engine.FindShot().IsCell());
    EXPECT_EQ(clock.SeedReadings(), 0);
}

TEST(Search, ShortStateIsRefused)
{
    Engine engine;
    engine.clock = FakeClock(1).Clock();
    engine.engineBoard = kOpenWater;
    for (size_t length : {0u, 13u, 30u}) {
        engine.engineState = TurnState({18}).substr(0, length);
        EXPECT_THROW(engine.Search(kOpenWater), std::invalid_argument) << length;
    }
    engine.engineState = TurnState({18}).substr(0, 31);
    EXPECT_NO_THROW(engine.Search(kOpenWater));
}

TEST(Search, ShipWithNoRoomAnywhereIsLeftOut)
{
    // Nowhere is there a run of five free cells, yet the 5-cell ship is shown
    // afloat. Time stands still, so only leaving it out lets the search end.
    Board board = kOpenWater;
    for (int i = 0; i < kBoardCells; ++i) {
        board[i].miss = (i / 10 + i % 10) % 4 == 3;
    }
    board[0].hit = true;
    SearchReport report;
    ShotPoint shot = SearchWithSeed(board, TurnState({18, 13}), 11, &report);
    EXPECT_EQ(report.samples, kSearchSamples);
    EXPECT_TRUE(CellAt(board, shot) == 1 || CellAt(board, shot) == 10);
}

TEST(Search, LayoutThatLeavesALaterShipNoRoomIsDrawnAgain)
{
    // Seven free cells in one row: a 4-cell ship placed in the middle leaves
    // no room for the 3-cell ship, so that layout is drawn again.
    Board board = kOpenWater;
    for (int i = 7; i < kBoardCells; ++i) {
        board[i].miss = true;
    }
    const std::string state = TurnState({14, 16});
    for (uint32_t seed : {1u, 2u, 3u}) {
        SearchReport report;
        ShotPoint shot = SearchWithSeed(board, state, seed, &report);
        EXPECT_EQ(report.samples, kSearchSamples);
        EXPECT_FALSE(report.outOfTime);
        EXPECT_EQ(shot, ReferenceSearch(board, state, seed));
    }
}

TEST(Search, LayoutsThatNeverFitEndWithTheBudget)
{
    // Each reading of the clock advances it by one millisecond, across the
    // 32-bit wrap.
    SearchReport report;
    FakeClock clock(5, 1);
    Engine engine;
    engine.clock = clock.Clock();
    engine.engineState = TurnState({13});
    engine.engineBoard = kUnexplainable;
    ShotPoint shot = engine.Search(kUnexplainable, &report);
    EXPECT_TRUE(report.outOfTime);
    EXPECT_LT(report.samples, kSearchSamples);
    // Stopped at the first reading past the budget.
    EXPECT_LE(clock.Now() - clock.StartTick(), kSearchBudgetMs + 3);
    // Whatever it counted, the answer is a cell that can still be fired at.
    ASSERT_TRUE(shot.IsCell());
    EXPECT_TRUE(kUnexplainable[CellAt(kUnexplainable, shot)].IsUntouched());
}

TEST(Search, AbortAnswersNoCell)
{
    Engine engine;
    engine.clock = FakeClock(5).Clock();
    engine.engineState = TurnState({13});
    engine.engineBoard = kUnexplainable;
    SearchReport report;
    ShotPoint shot{1, 1};
    std::thread search([&] { shot = engine.Search(kUnexplainable, &report); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    engine.abortSearch = true;
    search.join();
    EXPECT_TRUE(report.aborted);
    EXPECT_FALSE(shot.IsCell());
}

} // namespace
