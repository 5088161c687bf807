// What the game window's own rectangle cuts is not on view: a browser
// window smaller than its page, or a page scrolled, leaves part of the game
// beyond the window's edge, where the window's copy holds no page. And what
// must be on view of the grid is its cells, not the margin around them.

#include "screen/tests/GameScreenFixture.h"

#include "pixels/PageScale.h"

#include <cmath>

namespace {

const std::string kBlank = BlankScreenState();

// A page coordinate at `scale`, as an offset into the page.
int32_t AtScale(int32_t pageCoordinate, double scale) { return int32_t(std::lround(pageCoordinate * scale)); }

} // namespace

class WindowEdgeTest : public GameTest {
protected:
    WindowEdgeTest()
    {
        // A 4K monitor right of the main one, where a 150 % page fits.
        desktop.AddMonitor(WindowRect{1920, 0, 1920 + 3840, 2160});
    }

    enum class Edge { Right, Bottom, Top };

    // A browser on the 4K monitor showing the situation drawn at `scale`
    // whose window edge runs through page coordinate `at` (x for the right
    // edge, y for the others): the right and bottom edges close on the page's
    // column or row `at`, leaving it out; for the top edge the page is
    // scrolled so that its row `at` is the window's first.
    void OpenCut(const sim::GameSituation& s, double scale, Edge edge, int32_t at)
    {
        if (game != 0)
            StartOver();
        desktop.SetDpi(int32_t(std::lround(96 * scale)));
        situation = s;
        sim::PaintGamePage(s, scale, page);
        Layout l;
        l.pageLeft = 7;
        l.pageTop = 81;
        l.pageWidth = page.Width();
        l.pageHeight = page.Height();
        const int32_t left = 2000, top = 100;
        int32_t width = page.Width() + 15, height = page.Height() + 89;
        if (edge == Edge::Right)
            width = l.pageLeft + AtScale(at, scale);
        else if (edge == Edge::Bottom)
            height = l.pageTop + AtScale(at, scale);
        else
            l.pageTop = -AtScale(at, scale);
        l.rect = WindowRect{left, top, left + width, top + height};
        layout = l;
        game = desktop.AddWindow(l.className, "Naval Battle - Browser", l.rect);
        pageWindow = desktop.AddChild(game, l.pageClassName, "",
                                      WindowRect{left + l.pageLeft, top + l.pageTop, left + l.pageLeft + l.pageWidth,
                                                 top + l.pageTop + l.pageHeight});
        CxImage frame;
        sim::PaintBrowserWindow(page, l.rect.Width(), l.rect.Height(), l.pageLeft, l.pageTop, frame);
        desktop.Paint(game, frame);
        desktop.Paint(pageWindow, page);
        desktop.SetForeground(game);
    }
};

// The window's edge through the grid, through the score and through a
// button's rectangle, at 100 % and at 150 %: the board is not read, the
// counter is -1 while the other still reads, the button is not seen. The
// same window a little larger reads them all.
TEST_F(WindowEdgeTest, WhatTheWindowsEdgeCutsIsNotOnView)
{
    for (double scale : {1.0, 1.5}) {
        for (const bool cut : {true, false}) {
            const std::string what = "scale " + std::to_string(scale) + (cut ? ", cut" : ", whole");
            const int32_t more = cut ? 0 : 30;

            // The right edge through column 5 of the grid.
            sim::GameSituation board = sim::DefaultSituation(4);
            board.cells[9] = sim::CellState::Hit;
            OpenCut(board, scale, Edge::Right, board.originX + 218 + 27 * 5 + 10 + (cut ? 0 : 200));
            ASSERT_NE(PassesToFind(12), 0) << what;
            engine.screenBoard.clear();
            const std::string onBoard = screen->ReadGameState();
            EXPECT_EQ(onBoard == kBlank, cut) << what;
            EXPECT_EQ(engine.screenBoard.empty(), cut) << what;

            // The top edge through the score: the tokens below still read.
            sim::GameSituation over = sim::DefaultSituation(5);
            over.score = 37392;
            over.tokens = 15;
            OpenCut(over, scale, Edge::Top, over.originY - 132 - more);
            ASSERT_NE(PassesToFind(12), 0) << what;
            screen->ReadGameState();
            EXPECT_EQ(screen->ReadGameOverScore(), cut ? -1 : 37392) << what;
            EXPECT_EQ(screen->ReadGameOverTokens(), 15) << what;

            // The right edge through the rectangle of kind 2's button, right
            // of its picture: the picture is found, the rectangle is cut.
            sim::GameSituation second = sim::DefaultSituation(2);
            ASSERT_LT(sim::ElementPicture(second, 2).right, second.originX + 375);
            OpenCut(second, scale, Edge::Right, second.originX + 375 + more);
            ASSERT_NE(PassesToFind(12), 0) << what;
            ASSERT_EQ(readerState.screenKind, 2) << what;
            EXPECT_EQ(screen->ReadGameState()[element::kOkButton], cut ? kNotShown : kShown) << what;
        }
    }
}

// The monitor's top or bottom edge near the grid's first or last row of
// cells: the board is read while every cell is on the monitor, whatever of
// the margin around the cells is not, and refused once a cell's row is cut.
TEST_F(GameTest, ABoardIsJudgedByItsCells)
{
    struct Case {
        bool top;           // the monitor's top edge, else its bottom edge
        int32_t inside;     // rows of pixels between that edge and the cells (negative: cells cut)
        bool read;
    };
    const Case cases[] = {{true, 0, true},  {true, 1, true},  {true, 2, true},  {true, 3, true},  {true, -1, false},
                          {false, 0, true}, {false, 2, true}, {false, 4, true}, {false, -1, false}};
    for (const Case& c : cases) {
        const std::string what = std::string(c.top ? "top" : "bottom") + " edge, " + std::to_string(c.inside);
        if (game != 0)
            StartOver();
        const sim::GameSituation s = sim::DefaultSituation(4);
        const sim::PageRect first = sim::CellRect(s.originX, s.originY, 0, 0);
        const sim::PageRect last = sim::CellRect(s.originX, s.originY, 9, 9);
        Layout l;
        const int32_t height = l.rect.Height();
        // Screen row of the cells' first (last) pixel row: 0 + inside (1079 - inside).
        l.rect.top = c.top ? c.inside - (l.pageTop + first.top) : 1079 - c.inside - (l.pageTop + last.bottom);
        l.rect.bottom = l.rect.top + height;
        OpenGame(s, l);
        ASSERT_NE(PassesToFind(12), 0) << what;
        engine.screenBoard.clear();
        const std::string state = screen->ReadGameState();
        EXPECT_EQ(state != kBlank, c.read) << what;
        EXPECT_EQ(engine.screenBoard.size(), c.read ? 100u : 0u) << what;
    }
}
