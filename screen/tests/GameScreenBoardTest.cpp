// Reading the opponent's grid: the cell geometry, the marker thresholds, and
// whole boards drawn by the scene renderer read back cell for cell.

#include "screen/tests/GameScreenFixture.h"

#include <random>

namespace {

using sim::CellState;

struct Flags {
    bool hit, marked, sunk, miss;
};

Flags Expected(CellState state)
{
    switch (state) {
    case CellState::Miss: return {false, false, false, true};
    case CellState::Hit: return {true, false, false, false};
    case CellState::Marked: return {false, true, false, false};
    case CellState::Sunk: return {true, false, true, false}; // a hit that also carries the sunk marker
    default: return {false, false, false, false};
    }
}

const char* Name(CellState state)
{
    const char* names[] = {"water", "miss", "hit", "marked", "sunk"};
    return names[int(state)];
}

} // namespace

class BoardTest : public GameTest {
protected:
    // Opens (or redraws) the board screen and reads it.
    void ReadBoardOf(const sim::GameSituation& s)
    {
        if (game == 0)
            OpenGame(s, boardLayout);
        else
            Show(s);
        if (!screen->IsGameAreaKnown()) {
            ASSERT_NE(PassesToFind(6), 0);
        }
        ASSERT_EQ(screen->ReadGameState()[element::kWeaponSelect], kShown);
        ASSERT_EQ(engine.screenBoard.size(), 100u);
    }

    void ExpectBoard(const sim::GameSituation& s)
    {
        for (int i = 0; i < 100; ++i) {
            const square& cell = engine.screenBoard[size_t(i)];
            const Flags f = Expected(s.cells[size_t(i)]);
            EXPECT_EQ(cell.hit, f.hit) << "cell " << i << " " << Name(s.cells[size_t(i)]);
            EXPECT_EQ(cell.marked, f.marked) << "cell " << i << " " << Name(s.cells[size_t(i)]);
            EXPECT_EQ(cell.sunk, f.sunk) << "cell " << i << " " << Name(s.cells[size_t(i)]);
            EXPECT_EQ(cell.miss, f.miss) << "cell " << i << " " << Name(s.cells[size_t(i)]);
            EXPECT_FALSE(cell.occupied);
            const sim::PageRect r = sim::CellRect(s.originX, s.originY, i / 10, i % 10);
            EXPECT_EQ((Point{cell.x, cell.y}), InWindow(r.left + r.Width() / 2, r.top + r.Height() / 2)) << i;
        }
    }

    // Repaints part of the page and reads the board again from a new capture.
    void PaintAndRead(int32_t windowLeft, int32_t windowTop, int32_t width, int32_t height, uint32_t colour,
                      int count = -1)
    {
        CxImage changed = page;
        int n = 0;
        for (int32_t y = windowTop; y < windowTop + height; ++y)
            for (int32_t x = windowLeft; x < windowLeft + width; ++x)
                if (count < 0 || n++ < count)
                    changed.SetPixelAt(x - layout.pageLeft, changed.Height() - 1 - (y - layout.pageTop), colour);
        desktop.Paint(pageWindow, changed);
        ASSERT_TRUE(screen->LocateGameArea());
        screen->ReadBoard();
    }

    GameLayout boardLayout;
};

TEST_F(BoardTest, EveryCellStateAtEveryCellPosition)
{
    const CellState states[] = {CellState::Water, CellState::Miss, CellState::Hit, CellState::Marked,
                                CellState::Sunk};
    for (int shift = 0; shift < 5; ++shift) {
        sim::GameSituation s = sim::DefaultSituation(4);
        for (int i = 0; i < 100; ++i)
            s.cells[size_t(i)] = states[(i + shift) % 5];
        ASSERT_NO_FATAL_FAILURE(ReadBoardOf(s));
        ExpectBoard(s);
    }
}

TEST_F(BoardTest, ARandomBoardReadsBackCellForCell)
{
    std::mt19937 random(20240611);
    sim::GameSituation s = sim::DefaultSituation(4);
    for (auto& cell : s.cells)
        cell = CellState(random() % 5);
    ASSERT_NO_FATAL_FAILURE(ReadBoardOf(s));
    ExpectBoard(s);
}

// The origin at (100, 200) of the window: the top-left cell is sampled in
// (318, 174, 341, 195) and centred at (330, 185); the bottom-right one in
// (561, 417, 584, 438), centred at (573, 428).
class BoardAtKnownOriginTest : public BoardTest {
protected:
    void SetUp() override
    {
        sim::GameSituation s = sim::DefaultSituation(4);
        s.originX = 100 - boardLayout.pageLeft;
        s.originY = 200 - boardLayout.pageTop;
        ASSERT_TRUE(sim::OriginFitsPage(4, s.originX, s.originY));
        ASSERT_NO_FATAL_FAILURE(ReadBoardOf(s));
        ASSERT_EQ(screen->Origin(), (Point{100, 200}));
    }
};

TEST_F(BoardAtKnownOriginTest, CellCentres)
{
    EXPECT_EQ(engine.screenBoard[0].x, 330);
    EXPECT_EQ(engine.screenBoard[0].y, 185);
    EXPECT_EQ(engine.screenBoard[99].x, 573);
    EXPECT_EQ(engine.screenBoard[99].y, 428);
    EXPECT_EQ(engine.screenBoard[1].x, 357);
    EXPECT_EQ(engine.screenBoard[10].y, 212);
}

// A stripe of hit colour just inside each edge of a cell's sample rectangle
// marks it; the same stripe one pixel outside does not.
TEST_F(BoardAtKnownOriginTest, TheSampleRectangleOfACell)
{
    struct Case {
        int cell;
        int32_t left, top, width, height;
        bool hit;
    };
    const Case cases[] = {
        {0, 318, 174, 1, 22, true},  {0, 317, 174, 1, 22, false}, {0, 341, 174, 1, 22, true},
        {0, 342, 174, 1, 22, false}, {0, 318, 174, 24, 1, true},  {0, 318, 173, 24, 1, false},
        {0, 318, 195, 24, 1, true},  {0, 318, 196, 24, 1, false}, {99, 561, 417, 1, 22, true},
        {99, 560, 417, 1, 22, false}, {99, 584, 417, 1, 22, true}, {99, 561, 438, 24, 1, true},
        {99, 561, 439, 24, 1, false},
    };
    for (const Case& c : cases) {
        PaintAndRead(c.left, c.top, c.width, c.height, RgbColour(252, 57, 21));
        EXPECT_EQ(engine.screenBoard[size_t(c.cell)].hit, c.hit)
            << "cell " << c.cell << " stripe at " << c.left << "," << c.top;
    }
}

TEST_F(BoardAtKnownOriginTest, MarkerThresholds)
{
    struct Case {
        const char* what;
        uint32_t colour;
        int count;
        Flags expected;
    };
    const Case cases[] = {
        {"20 hit pixels", RgbColour(252, 57, 21), 20, {false, false, false, false}},
        {"21 hit pixels", RgbColour(252, 57, 21), 21, {true, false, false, false}},
        {"hit colour 25 off", RgbColour(227, 82, 46), 21, {true, false, false, false}},
        {"hit colour 26 off", RgbColour(226, 57, 21), 21, {false, false, false, false}},
        {"20 red pixels", RgbColour(255, 0, 0), 20, {false, false, false, false}},
        {"21 red pixels", RgbColour(255, 0, 0), 21, {false, true, false, false}},
        {"1 sunk pixel", RgbColour(250, 253, 253), 1, {false, false, false, false}},
        {"2 sunk pixels", RgbColour(250, 253, 253), 2, {false, false, true, false}},
        {"2 sunk pixels 50 off", RgbColour(200, 203, 203), 2, {false, false, true, false}},
        {"4 water pixels", RgbColour(106, 172, 205), 4, {false, false, false, false}},
        {"5 water pixels", RgbColour(106, 172, 205), 5, {false, false, false, true}},
        {"water colour 21 off", RgbColour(106, 172, 226), 5, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        PaintAndRead(318, 174, 24, 22, c.colour, c.count);
        const square& cell = engine.screenBoard[0];
        EXPECT_EQ(cell.hit, c.expected.hit) << c.what;
        EXPECT_EQ(cell.marked, c.expected.marked) << c.what;
        EXPECT_EQ(cell.sunk, c.expected.sunk) << c.what;
        EXPECT_EQ(cell.miss, c.expected.miss) << c.what;
    }
}

TEST_F(BoardAtKnownOriginTest, BothRedsMarkACellTwice)
{
    CxImage changed = page;
    for (int32_t x = 318; x < 318 + 24; ++x) {
        changed.SetPixelAt(x - boardLayout.pageLeft, changed.Height() - 1 - (174 - boardLayout.pageTop),
                           RgbColour(252, 57, 21));
        changed.SetPixelAt(x - boardLayout.pageLeft, changed.Height() - 1 - (175 - boardLayout.pageTop),
                           RgbColour(255, 0, 0));
    }
    desktop.Paint(pageWindow, changed);
    ASSERT_TRUE(screen->LocateGameArea());
    screen->ReadBoard();
    EXPECT_TRUE(engine.screenBoard[0].hit);
    EXPECT_TRUE(engine.screenBoard[0].marked);
}
