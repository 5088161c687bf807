// Pages drawn at the display scales of laptops and the browser's zoom steps
// next to 100 %: every screen kind is found and read exactly as at 100 %,
// cell centres land inside their scaled cells, and the scale is found both
// from the window's dots per inch and, when those do not match, by trying
// the common scales.

#include "screen/tests/GameScreenFixture.h"

#include "screen/PageScale.h"

#include <cmath>

namespace {

// Every element a kind can show, and on the board a grid with every marker.
sim::GameSituation Busy(int kind)
{
    sim::GameSituation s = sim::DefaultSituation(kind);
    if (kind == 4) {
        for (int p : {3, 4, 5, 6, 21, 22, 25, 28})
            s.elements[size_t(p)] = true;
        for (size_t i = 0; i < s.cells.size(); ++i)
            s.cells[i] = sim::CellState(i * 7 % 5);
    }
    if (kind == 3)
        s.elements[9] = s.elements[10] = true;
    return s;
}

struct Reading {
    int kind = 0;
    std::string state;
    Board board;
};

bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Everything the reader read lies in the game area it hands out: each
// element's rectangle and each cell's click point (board: the grid read on
// the board screen).
void ExpectReadInsideGameArea(const GameScreen& screen, const Board& board)
{
    const Rect area = screen.GameArea();
    for (int position = 0; position < kElementCount; ++position) {
        if (position == 12 || position >= 31)
            continue; // never looked at
        EXPECT_TRUE(Inside(screen.ElementRect(position), area)) << "element " << position;
    }
    for (const square& cell : board)
        EXPECT_TRUE(Inside(Rect{cell.x, cell.y, cell.x, cell.y}, area)) << cell.x << ", " << cell.y;
}

} // namespace

class ScaleTest : public GameTest, public ::testing::WithParamInterface<double> {
protected:
    ScaleTest()
    {
        // A 4K monitor right of the main one, where a 200 % page fits.
        desktop.AddMonitor(WindowRect{1920, 0, 1920 + 3840, 2160});
    }

    // Opens a browser at an odd place on the 4K monitor showing the
    // situation drawn at `scale`, the window's frame around the scaled page.
    void OpenScaled(const sim::GameSituation& s, double scale)
    {
        situation = s;
        sim::PaintGamePage(s, scale, page);
        Layout l;
        l.pageLeft = 7;
        l.pageTop = 81;
        l.pageWidth = page.Width();
        l.pageHeight = page.Height();
        l.rect = WindowRect{1920 + 203, 117, 1920 + 203 + page.Width() + 15, 117 + page.Height() + 89};
        layout = l;
        game = desktop.AddWindow(l.className, "Naval Battle - Browser", l.rect);
        const int32_t left = l.rect.left + l.pageLeft, top = l.rect.top + l.pageTop;
        pageWindow = desktop.AddChild(game, l.pageClassName, "",
                                      WindowRect{left, top, left + l.pageWidth, top + l.pageHeight});
        CxImage frame;
        sim::PaintBrowserWindow(page, l.rect.Width(), l.rect.Height(), l.pageLeft, l.pageTop, frame);
        desktop.Paint(game, frame);
        desktop.Paint(pageWindow, page);
        desktop.SetForeground(game);
    }

    // A fresh reader's reading of the situation at `scale`, with the
    // screen's dots per inch at `dpi`; passes = how many locate passes it took.
    Reading ReadAt(const sim::GameSituation& s, double scale, int32_t dpi, int& passes)
    {
        if (game != 0)
            StartOver();
        desktop.SetDpi(dpi);
        OpenScaled(s, scale);
        passes = PassesToFind(24);
        Reading r;
        r.kind = screenKind;
        r.state = screen->ReadGameState();
        r.board = engine.screenBoard;
        return r;
    }

    static int32_t DpiOf(double scale) { return int32_t(std::lround(96 * scale)); }
};

TEST_P(ScaleTest, EveryKindIsFoundAtItsScale)
{
    const double scale = GetParam();
    for (int kind = 1; kind <= 7; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        int passes = 0;
        const Reading scaled = ReadAt(Busy(kind), scale, DpiOf(scale), passes);
        ASSERT_GT(passes, 0);
        EXPECT_LE(passes, 6) << "the dots per inch name the scale";
        EXPECT_EQ(pageScale, scale);
        EXPECT_EQ(scaled.kind, kind);
    }
    EXPECT_EQ(PageScaleStatus(), "Page scale: " + std::to_string(std::lround(scale * 100)) + " %");
}

TEST_P(ScaleTest, EveryKindReadsAsAt100Percent)
{
    const double scale = GetParam();
    for (int kind = 1; kind <= 7; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        int passes = 0;
        const Reading reference = ReadAt(Busy(kind), 1.0, 96, passes);
        ASSERT_EQ(reference.kind, kind);
        ExpectReadInsideGameArea(*screen, kind == 4 ? reference.board : Board{});
        const Reading scaled = ReadAt(Busy(kind), scale, DpiOf(scale), passes);
        ASSERT_GT(passes, 0);
        EXPECT_LE(passes, 6) << "the dots per inch name the scale";
        EXPECT_EQ(pageScale, scale);
        EXPECT_EQ(scaled.kind, kind);
        EXPECT_EQ(scaled.state, reference.state);
        // The origin is the anchor's centre, where the page put it, to a pixel.
        const Point expected{layout.pageLeft + int32_t(std::lround(situation.originX * scale)),
                             layout.pageTop + int32_t(std::lround(situation.originY * scale))};
        EXPECT_LE(std::abs(screen->Origin().x - expected.x), 2);
        EXPECT_LE(std::abs(screen->Origin().y - expected.y), 2);
        ExpectReadInsideGameArea(*screen, kind == 4 ? scaled.board : Board{});
        if (kind != 4)
            continue;
        ASSERT_EQ(scaled.board.size(), size_t(kBoardCells));
        for (int i = 0; i < kBoardCells; ++i) {
            const square& a = reference.board[size_t(i)];
            const square& b = scaled.board[size_t(i)];
            EXPECT_EQ(b.hit, a.hit) << "cell " << i;
            EXPECT_EQ(b.marked, a.marked) << "cell " << i;
            EXPECT_EQ(b.sunk, a.sunk) << "cell " << i;
            EXPECT_EQ(b.miss, a.miss) << "cell " << i;
            // The click point lies inside the cell the page drew, scaled.
            const sim::PageRect cell = sim::CellRect(situation.originX, situation.originY, i / 10, i % 10);
            EXPECT_GE(b.x, layout.pageLeft + int32_t(cell.left * scale)) << "cell " << i;
            EXPECT_LE(b.x, layout.pageLeft + int32_t((cell.right + 1) * scale)) << "cell " << i;
            EXPECT_GE(b.y, layout.pageTop + int32_t(cell.top * scale)) << "cell " << i;
            EXPECT_LE(b.y, layout.pageTop + int32_t((cell.bottom + 1) * scale)) << "cell " << i;
        }
    }
}

TEST_P(ScaleTest, NoGameIsFoundOnAPageWithoutOne)
{
    const double scale = GetParam();
    sim::GameSituation none = sim::DefaultSituation(4);
    none.kind = 0; // sea and header only
    int passes = 0;
    const Reading r = ReadAt(none, scale, DpiOf(scale), passes);
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(r.state, std::string(kElementCount, '.'));
    EXPECT_LE(screen->GameArea().Width(), 0) << "no game area without a game";
    EXPECT_EQ(PageScaleStatus(), "Page scale: " + std::to_string(std::lround(scale * 100)) + " % (not yet confirmed)");
}

INSTANTIATE_TEST_SUITE_P(CommonScales, ScaleTest, ::testing::Values(1.25, 1.5, 1.75, 2.0, 0.9, 1.1),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "x" + std::to_string(int(std::lround(info.param * 100)));
                         });

class ScaleGuessTest : public ScaleTest {};

TEST_F(ScaleGuessTest, AScaleTheDotsPerInchDoNotNameIsFoundAfterOneRound)
{
    int passes = 0;
    const Reading r = ReadAt(Busy(4), 1.5, 96, passes);
    EXPECT_GT(passes, 6);
    EXPECT_EQ(pageScale, 1.5);
    EXPECT_TRUE(pageScaleConfirmed);
    EXPECT_EQ(r.kind, 4);
}

TEST(PageScale, DotsPerInchNameTheNearestCommonScale)
{
    const struct {
        int32_t dpi;
        double scale;
    } cases[] = {{96, 1.0}, {120, 1.25}, {144, 1.5}, {168, 1.75}, {192, 2.0}, {86, 0.9},
                 {106, 1.1}, {0, 1.0},   {-5, 1.0},  {400, 2.0},  {125, 1.25}};
    for (const auto& c : cases)
        EXPECT_EQ(ScaleFromDpi(c.dpi), c.scale) << c.dpi;
}

TEST(PageScale, RectanglesGrowWithThePageAndStayPutAt100Percent)
{
    const Point o{100, 200};
    EXPECT_EQ(ScaledRect(o, 218, -26, 241, -5, 1.0), (Rect{318, 174, 341, 195}));
    // 24 x 22 pixels at 1.5 cover 36 x 33.
    const Rect r = ScaledRect(o, 218, -26, 241, -5, 1.5);
    EXPECT_EQ(r, (Rect{427, 161, 462, 193}));
    EXPECT_EQ(r.Width(), 36);
    EXPECT_EQ(r.Height(), 33);
    EXPECT_EQ(ScaledCount(20, 1.0), 20);
    EXPECT_EQ(ScaledCount(20, 1.5), 45);
    EXPECT_EQ(ScaledCount(2, 0.5), 1);
    EXPECT_EQ(ScaledCount(0, 2.0), 0);
}
