// Pages drawn at the display scales of laptops and the browser's zoom steps
// next to 100 %: every screen kind is found and read exactly as at 100 %,
// cell centres land inside their scaled cells, and the scale is found both
// from the window's dots per inch and, when those do not match, by trying
// the common scales.

#include "screen/tests/GameScreenFixture.h"
#include "testsupport/PixelFixtures.h"

#include "pixels/PageScale.h"
#include "pixels/PixelRows.h"

#include <algorithm>
#include <cmath>
#include <functional>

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
    for (int position = 0; position < kScreenStateLength; ++position) {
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

    // Opens a browser at an odd place on the 4K monitor (or at windowLeft)
    // showing the situation drawn at `scale`, the window's frame around the
    // scaled page.
    void OpenScaled(const sim::GameSituation& s, double scale, int32_t windowLeft = 1920 + 203)
    {
        situation = s;
        sim::PaintGamePage(s, scale, page);
        Layout l;
        l.pageLeft = 7;
        l.pageTop = 81;
        l.pageWidth = page.Width();
        l.pageHeight = page.Height();
        l.rect = WindowRect{windowLeft, 117, windowLeft + page.Width() + 15, 117 + page.Height() + 89};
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
    Reading ReadAt(const sim::GameSituation& s, double scale, int32_t dpi, int& passes,
                   int32_t windowLeft = 1920 + 203)
    {
        if (game != 0)
            StartOver();
        desktop.SetDpi(dpi);
        OpenScaled(s, scale, windowLeft);
        passes = PassesToFind(24);
        Reading r;
        r.kind = readerState.screenKind;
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
        EXPECT_EQ(readerState.pageScale, scale);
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
        EXPECT_EQ(readerState.pageScale, scale);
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
    EXPECT_EQ(r.state, BlankScreenState());
    EXPECT_LE(screen->GameArea().Width(), 0) << "no game area without a game";
    EXPECT_EQ(PageScaleStatus(), "Page scale: " + std::to_string(std::lround(scale * 100)) + " % (not yet confirmed)");
}

// Where the game takes a press of each button, from the origin: the page
// rectangles (edges inclusive) the clicks must land in.
struct PressArea {
    int position;
    int32_t left, top, right, bottom;
};
const PressArea kPressAreas[] = {
    {0, 553, 415, 663, 453},   {2, 312, -62, 385, -31},   {3, 651, 337, 721, 373},
    {4, 324, 261, 381, 289},   {5, 407, 343, 490, 381},   {6, 313, 247, 397, 286},
    {9, -233, 275, -117, 314}, {10, -233, 226, -116, 265}, {11, 578, 38, 665, 68},
};

TEST_P(ScaleTest, EveryClickLandsOnPagePixelsInsideItsTarget)
{
    const double scale = GetParam();
    // The page pixel a click on a window pixel reaches, as the browser maps it.
    auto pageX = [&](int32_t x) { return (x - layout.pageLeft) * sim::kPageWidth / int32_t(page.Width()); };
    auto pageY = [&](int32_t y) { return (y - layout.pageTop) * sim::kPageHeight / int32_t(page.Height()); };
    // Every point a click into `click` may take (never its right or bottom
    // edge) lies on a page pixel inside `target`.
    auto expectInside = [&](const Rect& click, const sim::PageRect& target, const std::string& what) {
        ASSERT_LE(click.left, click.right) << what;
        for (int32_t x = click.left; x < std::max(click.right, click.left + 1); ++x)
            for (int32_t y = click.top; y < std::max(click.bottom, click.top + 1); ++y) {
                const int32_t px = pageX(x), py = pageY(y);
                EXPECT_TRUE(px >= target.left && px <= target.right && py >= target.top && py <= target.bottom)
                    << what << ": window (" << x << ", " << y << ") is page (" << px << ", " << py << ")";
            }
    };
    for (int kind : {3, 4, 6, 2}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        int passes = 0;
        const Reading r = ReadAt(Busy(kind), scale, DpiOf(scale), passes);
        ASSERT_EQ(r.kind, kind);
        const int32_t ox = situation.originX, oy = situation.originY;
        for (const PressArea& a : kPressAreas) {
            if (!IsShown(r.state, a.position))
                continue;
            expectInside(screen->ClickRect(a.position),
                         sim::PageRect{ox + a.left, oy + a.top, ox + a.right, oy + a.bottom},
                         "element " + std::to_string(a.position));
        }
        if (kind != 4)
            continue;
        ASSERT_EQ(r.board.size(), size_t(kBoardCells));
        for (int i = 0; i < kBoardCells; ++i) {
            // A shot is clicked in the 7 x 7 box around the cell's point.
            const square& cell = r.board[size_t(i)];
            expectInside(Rect{cell.x - 3, cell.y - 3, cell.x + 3, cell.y + 3}, sim::CellRect(ox, oy, i / 10, i % 10),
                         "cell " + std::to_string(i));
        }
    }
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
    EXPECT_EQ(readerState.pageScale, 1.5);
    EXPECT_TRUE(readerState.pageScaleConfirmed);
    EXPECT_EQ(r.kind, 4);
}

// The reader's game area reaches past the page's left edge; a window at the
// 4K monitor's left edge, below the main monitor's bottom, leaves that part
// on no monitor, and the page must still be taken at its scale.
TEST_F(ScaleGuessTest, APageAtAMonitorsEdgeIsFoundAtItsScale)
{
    int passes = 0;
    const Reading r = ReadAt(Busy(4), 1.5, 96, passes, 1920);
    EXPECT_EQ(readerState.pageScale, 1.5);
    EXPECT_TRUE(readerState.pageScaleConfirmed);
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

// A 100 % page read with the dots per inch of a neighbouring scale: several
// anchors pass the search drawn 10 % smaller or larger, and where a search
// region cuts the anchor off, only the smaller one fits.
TEST_F(ScaleGuessTest, AHundredPercentPageIsReadAt100PercentWhateverTheGuess)
{
    for (int32_t dpi : {86, 106}) {
        for (int kind = 1; kind <= 7; ++kind) {
            SCOPED_TRACE("dpi " + std::to_string(dpi) + ", kind " + std::to_string(kind));
            int passes = 0;
            const Reading r = ReadAt(Busy(kind), 1.0, dpi, passes);
            EXPECT_EQ(r.kind, kind);
            EXPECT_EQ(readerState.pageScale, 1.0);
        }
    }
}

// The game's window covered by another one from its page's left part on, as
// a window in front of the browser covers it, then uncovered: while covered,
// a full round without an anchor makes the reader try every scale on what
// is left of the picture; none of that may change the page's scale or make
// the browser resize.
TEST_F(ScaleGuessTest, ACoveredPageKeepsItsScaleAndItsSize)
{
    for (int kind : {3, 7, 2}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        if (game != 0)
            StartOver();
        desktop.SetDpi(96);
        Layout l;
        l.rect = WindowRect{250, 0, 250 + 864, 708};
        l.pageLeft = 8;
        l.pageTop = 108;
        OpenGame(Busy(kind), l);
        ASSERT_GT(PassesToFind(12), 0);
        ASSERT_EQ(readerState.screenKind, kind);

        const WindowHandle cover = desktop.AddWindow("Notepad", "Untitled - Notepad", WindowRect{440, 40, 1240, 640});
        desktop.SetFillColour(cover, 0x808080);
        desktop.SetForeground(cover);
        for (int pass = 0; pass < 18; ++pass) {
            screen->LocateGameArea();
            ASSERT_EQ(readerState.pageScale, 1.0) << "covered, pass " << pass;
        }
        desktop.DestroyWindow(cover);
        desktop.SetForeground(game);
        for (int pass = 0; pass < 12; ++pass) {
            screen->LocateGameArea();
            ASSERT_EQ(readerState.pageScale, 1.0) << "uncovered, pass " << pass;
        }
        EXPECT_TRUE(readerState.pageScaleConfirmed);
        EXPECT_EQ(readerState.screenKind, kind);
        WindowRect now;
        ASSERT_TRUE(desktop.WindowRectOf(game, now));
        EXPECT_EQ(now, l.rect) << "the browser was resized";
    }
}

// The game-over counters at every scale the board is read at: the digits are
// drawn smoothly scaled with the page, and each number reads back as drawn.
// The widest numbers fill their boxes: the score's ten digits of the largest
// 32-bit figure, the tokens' eight. At the browser's zoom steps 90 % and
// 110 % too, where neighbouring digits' strokes blend into one another.
TEST_F(ScaleGuessTest, TheCountersReadBackAtEveryScale)
{
    struct Number {
        int score, tokens;
    };
    const Number numbers[] = {{0, 0}, {5, 5}, {1725, 1725}, {37392, 37392}, {2147483647, 99999999}};
    for (double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 0.9, 1.1}) {
        for (const Number& n : numbers) {
            SCOPED_TRACE("scale " + std::to_string(scale) + ", score " + std::to_string(n.score) + ", tokens " +
                         std::to_string(n.tokens));
            sim::GameSituation s = sim::DefaultSituation(5);
            s.score = n.score;
            s.tokens = n.tokens;
            int passes = 0;
            const Reading r = ReadAt(s, scale, DpiOf(scale), passes);
            ASSERT_EQ(r.kind, 5);
            ASSERT_EQ(readerState.pageScale, scale);
            const int32_t score = screen->ReadGameOverScore(), tokens = screen->ReadGameOverTokens();
            EXPECT_EQ(score, n.score);
            EXPECT_EQ(tokens, n.tokens);
        }
    }
}

// A browser smooths a page a little differently from the renderer, and a
// colour profile shifts its greys: the counters still read as drawn.
TEST_F(ScaleGuessTest, TheCountersReadOnAPageSmoothedOrShiftedALittle)
{
    struct Change {
        const char* name;
        std::function<double(const PixelRows&, int32_t, int32_t, int)> apply;
    };
    const Change changes[] = {
        {"gamma 1.1", [](const PixelRows& r, int32_t x, int32_t y,
                         int k) { return 255.0 * std::pow(r.Row(y)[3 * x + k] / 255.0, 1.1); }},
        {"wider smoothing", [](const PixelRows& r, int32_t x, int32_t y, int k) {
             const int32_t left = std::max(x - 1, 0), right = std::min(x + 1, r.width - 1);
             return 0.6 * r.Row(y)[3 * x + k] + 0.2 * (r.Row(y)[3 * left + k] + r.Row(y)[3 * right + k]);
         }},
    };
    for (double scale : {0.9, 1.1, 1.25})
        for (const Change& change : changes) {
            SCOPED_TRACE("scale " + std::to_string(scale) + ", " + change.name);
            sim::GameSituation s = sim::DefaultSituation(5);
            s.score = 2147483647;
            s.tokens = 37392;
            int passes = 0;
            ASSERT_EQ(ReadAt(s, scale, DpiOf(scale), passes).kind, 5);
            const CxImage drawn = page;
            PixelRows from, to;
            ASSERT_TRUE(TopDownRows(drawn, from) && TopDownRows(page, to));
            for (int32_t y = 0; y < to.height; ++y)
                for (int32_t x = 0; x < to.width; ++x)
                    for (int k = 0; k < 3; ++k)
                        to.Row(y)[3 * x + k] = uint8_t(std::clamp(std::lround(change.apply(from, x, y, k)), 0L, 255L));
            desktop.Paint(pageWindow, page);
            ASSERT_EQ(screen->ReadGameState()[element::kPlayAgain], kShown);
            EXPECT_EQ(screen->ReadGameOverScore(), s.score);
            EXPECT_EQ(screen->ReadGameOverTokens(), s.tokens);
        }
}

// What is no number is no reading: an empty box, or one whose glyphs are no
// digits, reads -1 at every scale, never 0.
TEST_F(ScaleGuessTest, ACounterThatCannotBeReadIsMinusOne)
{
    for (double scale : {1.0, 1.25, 0.9}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        int passes = 0;
        ASSERT_EQ(ReadAt(sim::DefaultSituation(5), scale, DpiOf(scale), passes).kind, 5);
        // The origin on the page: the page is painted into its own child window.
        const Point o{screen->Origin().x - layout.pageLeft, screen->Origin().y - layout.pageTop};
        // The score's box painted over black: no digit at all. The tokens'
        // box with a white block in it: a glyph that is no digit.
        fixtures::Fill(page, ScaledRect(o, 73, -145, 170, -120, scale), 0x000000);
        fixtures::Fill(page, ScaledRect(o, 86, -69, 161, -46, scale), 0x000000);
        fixtures::Fill(page, ScaledRect(o, 110, -62, 130, -52, scale), 0xFFFFFF);
        desktop.Paint(pageWindow, page);
        ASSERT_EQ(screen->ReadGameState()[element::kPlayAgain], kShown);
        EXPECT_EQ(screen->ReadGameOverScore(), -1);
        EXPECT_EQ(screen->ReadGameOverTokens(), -1);
    }
}

// A 100 % page whose colours a browser's colour management or a monitor
// profile shifted a little: the game is found at 100 % within the search's
// tolerance, and a neighbouring scale whose smoother drawing fits the
// shifted colours slightly better must not take its place. Kind, origin and
// reading are those of the page unshifted, at 96 dots per inch and at 120
// (where 100 % is found among the other scales).
TEST_F(ScaleGuessTest, AShiftedColourPageIsReadAt100Percent)
{
    struct Shift {
        const char* name;
        std::function<uint8_t(uint8_t)> apply;
    };
    auto gamma = [](double g) {
        return [g](uint8_t v) { return uint8_t(std::lround(255.0 * std::pow(v / 255.0, g))); };
    };
    const Shift shifts[] = {
        {"gamma 0.9", gamma(0.9)},
        {"gamma 1.1", gamma(1.1)},
        {"brightness +10", [](uint8_t v) { return uint8_t(std::min(255, v + 10)); }},
    };
    for (int32_t dpi : {96, 120}) {
        for (int kind = 1; kind <= 7; ++kind) {
            int passes = 0;
            const Reading reference = ReadAt(Busy(kind), 1.0, 96, passes);
            ASSERT_EQ(reference.kind, kind);
            const Point origin = screen->Origin();
            for (const Shift& shift : shifts) {
                SCOPED_TRACE(std::string(shift.name) + ", dpi " + std::to_string(dpi) + ", kind " +
                             std::to_string(kind));
                StartOver();
                desktop.SetDpi(dpi);
                OpenScaled(Busy(kind), 1.0);
                PixelRows rows;
                ASSERT_TRUE(TopDownRows(page, rows));
                for (int32_t y = 0; y < rows.height; ++y)
                    for (int32_t x = 0; x < 3 * rows.width; ++x)
                        rows.Row(y)[x] = shift.apply(rows.Row(y)[x]);
                desktop.Paint(pageWindow, page);
                ASSERT_GT(PassesToFind(24), 0);
                // Found, then read on: a later pass must not move to another scale.
                for (int pass = 0; pass < 8; ++pass)
                    screen->LocateGameArea();
                EXPECT_EQ(readerState.pageScale, 1.0);
                EXPECT_EQ(readerState.screenKind, kind);
                EXPECT_EQ(screen->Origin(), origin);
                EXPECT_EQ(screen->ReadGameState(), reference.state);
            }
        }
    }
}
