#include <gtest/gtest.h>

#include <functional>

#include "engine/Board.h"
#include "testsupport/EngineTestSupport.h"

namespace {

struct CellCase {
    const char* name;
    std::function<void(square&)> set;
    bool openHit, blocked, untouched;
};

TEST(Square, DerivedStates)
{
    const CellCase cases[] = {
        {"fresh", [](square&) {}, false, false, true},
        {"hit", [](square& s) { s.hit = true; }, true, false, false},
        {"hit and sunk", [](square& s) { s.hit = s.sunk = true; }, false, true, false},
        {"miss", [](square& s) { s.miss = true; }, false, true, false},
        {"marked only", [](square& s) { s.marked = true; }, false, false, false},
    };
    for (const CellCase& c : cases) {
        square cell;
        c.set(cell);
        EXPECT_EQ(cell.IsOpenHit(), c.openHit) << c.name;
        EXPECT_EQ(cell.IsBlocked(), c.blocked) << c.name;
        EXPECT_EQ(cell.IsUntouched(), c.untouched) << c.name;
    }
    square fresh;
    EXPECT_EQ(fresh.x, -1);
    EXPECT_EQ(fresh.y, -1);
    EXPECT_FALSE(fresh.occupied);
}

TEST(Square, CountableOnlyWhenOccupiedAndNeitherMarkedNorHit)
{
    square cell;
    cell.occupied = true;
    EXPECT_TRUE(cell.IsCountable());
    cell.marked = true;
    EXPECT_FALSE(cell.IsCountable());
    cell.marked = false;
    cell.hit = true;
    EXPECT_FALSE(cell.IsCountable());
}

struct DifferCase {
    const char* name;
    std::function<void(square&)> change;
    bool differ;
};

TEST(Board, ComparisonLooksAtMarkersOnly)
{
    const DifferCase cases[] = {
        {"centre moved", [](square& s) { s.x += 3; s.y -= 7; }, false},
        {"occupied", [](square& s) { s.occupied = true; }, false},
        {"hit", [](square& s) { s.hit = true; }, true},
        {"sunk", [](square& s) { s.sunk = true; }, true},
        {"miss", [](square& s) { s.miss = true; }, true},
        {"marked", [](square& s) { s.marked = true; }, true},
    };
    const Board base = BoardFromPicture({
        "..........", "..o.......", "..........", "....X.....", "..........",
        "..........", "......S...", "..........", "..........", ".........m",
    });
    for (const DifferCase& c : cases) {
        for (int index : {0, 57, 98}) {
            Board changed = base;
            c.change(changed[index]);
            EXPECT_EQ(BoardsDiffer(base, changed), c.differ) << c.name << " at " << index;
            EXPECT_EQ(BoardsDiffer(changed, base), c.differ) << c.name << " at " << index;
        }
    }
}

TEST(Board, ComparisonOfSizes)
{
    const Board empty;
    const Board full(kBoardCells);
    EXPECT_FALSE(BoardsDiffer(empty, Board{}));
    EXPECT_TRUE(BoardsDiffer(empty, full));
    EXPECT_TRUE(BoardsDiffer(full, empty));
    EXPECT_FALSE(BoardsDiffer(full, Board(kBoardCells)));
}

TEST(Board, CopyKeepsEveryField)
{
    Board source = BoardFromPicture({
        "X.........", "..........", "..........", "..........", "..........",
        "..........", "..........", "..........", "..........", "........oS",
    });
    source[5].occupied = true;
    Board copy(3);
    copy = source;
    ASSERT_EQ(copy.size(), source.size());
    EXPECT_TRUE(copy[0].hit);
    EXPECT_TRUE(copy[5].occupied);
    EXPECT_TRUE(copy[98].miss);
    EXPECT_TRUE(copy[99].sunk);
    EXPECT_EQ(copy[99].x, source[99].x);
    EXPECT_EQ(copy[99].y, source[99].y);
}

} // namespace
