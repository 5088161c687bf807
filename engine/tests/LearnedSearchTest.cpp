#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/LearnedDraws.h"
#include "engine/LearnedLayoutSampler.h"
#include "testsupport/EngineTestSupport.h"

namespace {

const std::vector<std::string> kFavourite = {
    "AAAAA.....", "..........", "B.C.D.E.F.", "B.C.D.E.F.", "B.C.D.E...",
    "B.C.......", "..........", "..........", "..........", "..........",
};

LearnedFleets Learned(const std::vector<std::string>& fleet, int games)
{
    LearnedFleets learned;
    for (int game = 0; game < games; ++game) {
        learned.CountFleet(CellsOf(fleet));
    }
    return learned;
}

TEST(LearnedSearch, TooFewFleetsOrLearningOffLeaveThePlainSearch)
{
    EXPECT_EQ(LearnedDrawsFor(Learned(kFavourite, LearnedFleets::kMinGames - 1), true), nullptr);
    EXPECT_EQ(LearnedDrawsFor(Learned(kFavourite, LearnedFleets::kMinGames), false), nullptr);
    EXPECT_NE(LearnedDrawsFor(Learned(kFavourite, LearnedFleets::kMinGames), true), nullptr);
}

SampleTally Sample(const Board& board, const LearnedDraws& draws, std::vector<int> ships, uint32_t seed)
{
    std::atomic<bool> abort{false};
    const std::function<uint32_t()> tick = [] { return 0u; };
    const SearchTimer timer(tick, kSearchBudgetMs);
    RandomSequence random(seed);
    return LearnedLayoutSampler(LayoutRules::FromBoard(board, std::move(ships)), draws, abort, timer)
        .Run(random, kSearchSamples);
}

TEST(LearnedSearch, AFavouriteLayoutsCellsAreCoveredMostOften)
{
    const LearnedDraws draws(Learned(kFavourite, 200));
    const CellMask favourite = CellsOf(kFavourite);
    const SampleTally tally =
        Sample(BoardFromPicture(std::vector<std::string>(10, "..........")), draws, {5, 4, 4, 3, 3, 2}, 3);
    double onFavourite = 0, elsewhere = 0;
    for (int cell = 0; cell < kBoardCells; ++cell) {
        (favourite.Has(cell) ? onFavourite : elsewhere) += tally.counts[size_t(cell)];
    }
    // Uniform layouts cover the cells of both about alike (21 % of the time).
    EXPECT_GT(onFavourite / 21, 1.5 * elsewhere / 79);
}

// Layouts drawn with learning agree with the grid whatever was learned: they
// cover the open hits, avoid misses and sunk ships, and built apart keep off
// the cells around the sunk ship.
TEST(LearnedSearch, LayoutsAgreeWithTheGrid)
{
    const Board board = BoardFromPicture({
        "SS........", "..........", "..o.......", "....X.....", "..........",
        ".......o..", "..........", "..........", "o.........", "..........",
    });
    // So many fleets, all with their ships apart, that every layout is built apart.
    const LearnedDraws draws(Learned(kFavourite, 20000));
    ASSERT_EQ(draws.ApartShare(), LearnedDraws::kTableSize);
    const SampleTally tally = Sample(board, draws, {5, 4, 4, 3, 3}, 7);
    EXPECT_EQ(tally.samples, kSearchSamples);
    for (int cell : {0, 1, 22, 57, 80, 34}) {
        EXPECT_EQ(tally.counts[size_t(cell)], 0) << cell; // sunk, missed, or the open hit (not counted)
    }
    // Cells beside the sunk 2, which no ship built apart may use.
    for (int cell : {2, 10, 11, 12}) {
        EXPECT_EQ(tally.counts[size_t(cell)], 0) << cell;
    }
    // Some layout covers each neighbour of the open hit's row or column.
    EXPECT_GT(tally.counts[24] + tally.counts[44] + tally.counts[33] + tally.counts[35], 0);
}

} // namespace
