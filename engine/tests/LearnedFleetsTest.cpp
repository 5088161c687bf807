#include <gtest/gtest.h>

#include "engine/LearnedFleets.h"
#include "testsupport/EngineTestSupport.h"

namespace {

const std::vector<std::string> kApartFleet = {
    "AAAAA.....", "..........", "B.C.D.E.F.", "B.C.D.E.F.", "B.C.D.E...",
    "B.C.......", "..........", "..........", "..........", "..........",
};
// The 5 and a 4 end to end on one row, the others packed together.
const std::vector<std::string> kTouchingFleet = {
    "AAAAABBBB.", "CCCC......", "DDD.......", "EEEFF.....", "..........",
    "..........", "..........", "..........", "..........", "..........",
};

int Placement(int row, int column, bool vertical)
{
    return (row * kBoardSide + column) * 2 + (vertical ? 1 : 0);
}

TEST(LearnedFleets, CountsWhereEachShipOfAWholeFleetStood)
{
    LearnedFleets learned;
    ASSERT_TRUE(learned.CountFleet(CellsOf(kApartFleet)));
    ASSERT_TRUE(learned.CountFleet(CellsOf(kTouchingFleet)));
    EXPECT_EQ(learned.games, 2);
    EXPECT_EQ(learned.apartGames, 1);
    EXPECT_EQ(learned.At(5, Placement(0, 0, false)), 2);
    EXPECT_EQ(learned.At(4, Placement(2, 0, true)), 1);
    EXPECT_EQ(learned.At(4, Placement(2, 2, true)), 1);
    EXPECT_EQ(learned.At(4, Placement(0, 5, false)), 1);
    EXPECT_EQ(learned.At(4, Placement(1, 0, false)), 1);
    EXPECT_EQ(learned.At(3, Placement(2, 4, true)), 1);
    EXPECT_EQ(learned.At(2, Placement(2, 8, true)), 1);
    EXPECT_EQ(learned.At(2, Placement(3, 3, false)), 1);
}

TEST(LearnedFleets, RefusesCellsThatAreNotTheWholeFleet)
{
    std::vector<std::string> missingCell = kApartFleet;
    missingCell[3][8] = '.';
    std::vector<std::string> extraCell = kApartFleet;
    extraCell[9][9] = 'X';
    std::vector<std::string> bentShip = kApartFleet;
    bentShip[5][0] = '.';
    bentShip[5][1] = 'X';
    for (const auto& rows : {missingCell, extraCell, bentShip}) {
        LearnedFleets learned;
        EXPECT_FALSE(learned.CountFleet(CellsOf(rows)));
        EXPECT_EQ(learned.games, 0);
        EXPECT_EQ(learned.At(5, Placement(0, 0, false)), 0);
    }
}

TEST(LearnedFleets, CountsTheHitAndSunkCellsOfAFinishedBoard)
{
    std::vector<std::string> picture;
    for (const std::string& row : kTouchingFleet) {
        std::string shown = row;
        for (char& c : shown) {
            c = c == '.' ? '.' : (c == 'F' ? 'X' : 'S');
        }
        picture.push_back(shown);
    }
    picture[9][9] = 'o';
    LearnedFleets learned;
    ASSERT_TRUE(learned.CountBoard(BoardFromPicture(picture)));
    EXPECT_EQ(learned.At(2, Placement(3, 3, false)), 1);
    EXPECT_FALSE(learned.CountBoard(Board{}));
}

} // namespace
