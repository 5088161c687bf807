#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/ShotScoring.h"
#include "testsupport/EngineTestSupport.h"

namespace {

ScoringRules SingleCellOnly()
{
    ScoringRules rules;
    rules.singleCell = true;
    return rules;
}

struct ChoiceCase {
    const char* name;
    ScoringRules rules;
    std::vector<std::pair<int, int32_t>> counts; // cell, count
    int chosen;
};

ScoringRules With(bool ScoringRules::*rule, bool singleCell = false)
{
    ScoringRules rules;
    rules.*rule = true;
    rules.singleCell = singleCell;
    return rules;
}

TEST(ShotScoring, ChoosesByTheFirstRuleThatCoversEachCell)
{
    const ChoiceCase cases[] = {
        {"single cell: highest count", SingleCellOnly(), {{12, 3}, {47, 9}, {80, 5}}, 47},
        {"single cell: tie goes to the lowest index", SingleCellOnly(), {{63, 7}, {21, 7}}, 21},
        {"single cell: nothing counted", SingleCellOnly(), {}, -1},
        {"no hit yet and no weapon: nothing scores", ScoringRules{}, {{33, 40}}, -1},
        // Cell 5 is in the top row: the cross passes it on, and without the
        // single-cell rule it has no score, so the cross below it wins.
        {"cross skips the top row", With(&ScoringRules::cross), {{5, 10}}, 15},
        {"cross skips the bottom row", With(&ScoringRules::cross), {{95, 10}}, 85},
        {"cross passes top-row cells to the single-cell rule", With(&ScoringRules::cross, true), {{5, 10}}, 5},
        // Neighbours across a row's end are not part of the cross.
        {"cross stays in its row", With(&ScoringRules::cross), {{39, 10}, {40, 3}}, 29},
        {"cross sums five cells", With(&ScoringRules::cross), {{44, 1}, {45, 1}, {46, 1}, {35, 1}, {55, 1}, {0, 4}},
         45},
        {"three down the column", With(&ScoringRules::columnOfThree), {{95, 10}}, 75},
        {"three down the column from i < 80 only", With(&ScoringRules::columnOfThree), {{85, 2}, {88, 9}}, 68},
        {"four spaced two apart down the column", With(&ScoringRules::spacedFour),
         {{10, 1}, {30, 1}, {50, 1}, {70, 1}, {31, 3}}, 10},
        {"four spaced from i < 40 only", With(&ScoringRules::spacedFour), {{90, 5}}, 30},
        {"five in a row from columns 0..5", With(&ScoringRules::fiveInRow), {{9, 10}}, 5},
        {"whole column", With(&ScoringRules::column), {{37, 10}, {50, 9}}, 7},
        {"whole row", With(&ScoringRules::row), {{37, 10}, {50, 9}}, 30},
    };
    for (const ChoiceCase& c : cases) {
        CellCounts count{};
        for (const auto& cellCount : c.counts) {
            count[cellCount.first] = cellCount.second;
        }
        EXPECT_EQ(ChooseScoredCell(count, c.rules), c.chosen) << c.name;
    }
}

TEST(ShotScoring, EarlierRuleTakesTheCellsItCovers)
{
    // Cross and row together: the cross scores rows 1..8, the row rule only
    // the top and bottom rows.
    ScoringRules rules;
    rules.cross = true;
    rules.row = true;
    CellCounts count{};
    count[5] = 3;  // top row: whole-row score 3 for 0..9, cross score 3 at 15
    count[50] = 2; // inside: cross score at most 2
    EXPECT_EQ(ChooseScoredCell(count, rules), 0);
    count[51] = 2; // cross at 50 or 51 now sums 4
    EXPECT_EQ(ChooseScoredCell(count, rules), 50);
}

struct RulesCase {
    const char* name;
    std::string state;
    bool markedCell;
    bool cross, row, singleCell;
};

TEST(ShotScoring, RulesFromStateAndBoard)
{
    const Board plain = BoardFromPicture({
        "..........", "..........", "..........", "..........", "..........",
        "..........", "..........", "..........", "..........", "..........",
    });
    const RulesCase cases[] = {
        {"weapon icon", ScreenStateWith({29}), false, true, false, false},
        {"weapon icons with banner, no marked cell", ScreenStateWith({21, 29, 30}), false, true, true, false},
        {"banner and a marked cell turn area scoring off", ScreenStateWith({21, 29, 30}), true, false, false, false},
        {"marked cell without banner", ScreenStateWith({29}), true, true, false, false},
        {"a weapon without an area rule", ScreenStateWith({25, 26, 28}), false, false, false, false},
        {"banner alone", ScreenStateWith({21}), false, false, false, false},
    };
    for (const RulesCase& c : cases) {
        Board board = plain;
        board[44].marked = c.markedCell;
        ScoringRules rules = ScoringRules::For(c.state, board);
        EXPECT_EQ(rules.cross, c.cross) << c.name;
        EXPECT_EQ(rules.row, c.row) << c.name;
        EXPECT_EQ(rules.singleCell, c.singleCell) << c.name;
        EXPECT_FALSE(rules.column || rules.fiveInRow || rules.spacedFour || rules.columnOfThree) << c.name;
    }

    const std::string none = ScreenStateWith({});
    Board withHit = plain;
    withHit[3].hit = true;
    EXPECT_TRUE(ScoringRules::For(none, withHit).singleCell);
    Board withSunk = plain;
    withSunk[3].sunk = true;
    EXPECT_TRUE(ScoringRules::For(none, withSunk).singleCell);
    Board withMiss = plain;
    withMiss[3].miss = true;
    EXPECT_FALSE(ScoringRules::For(none, withMiss).singleCell);
}

} // namespace
