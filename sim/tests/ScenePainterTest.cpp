// The drawn pages must read back as what was drawn: anchors found from every
// search region that holds them and nowhere else, every element found when
// drawn and not when absent, cell markers and counters as drawn.
#include "sim/ScenePainter.h"

#include "pixels/ColourSearch.h"
#include "pixels/TemplateSearch.h"
#include "pixels/TemplateStore.h"
#include "pixels/WindowCapture.h"
#include "resources/BitmapFolder.h"
#include "textrecog/TextRecog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using sim::CellState;
using sim::GameSituation;
using sim::PageRect;

// The renderer is checked against the game's template bitmaps of the source tree.
class SourceTreeTemplates : public ::testing::Environment {
public:
    void SetUp() override { SetTemplateSource(TemplateFolder(BitmapFolder())); }
    void TearDown() override { SetTemplateSource(nullptr); }
};
::testing::Environment* const kTemplates = ::testing::AddGlobalTestEnvironment(new SourceTreeTemplates);

// The page sits in a browser window of kWindowWidth x kWindowHeight; the
// capture is one pixel wider and taller than the window rectangle.
constexpr int kWindowWidth = 866;
constexpr int kWindowHeight = 700;
constexpr int kPageLeft = 9;
constexpr int kPageTop = 90;

void Show(const GameSituation& s, int pageLeft = kPageLeft, int pageTop = kPageTop)
{
    CxImage page;
    sim::PaintGamePage(s, page);
    sim::PaintBrowserWindow(page, kWindowWidth + 1, kWindowHeight + 1, pageLeft, pageTop, windowCapture);
}

Rect Window(const PageRect& r, int pageLeft = kPageLeft, int pageTop = kPageTop)
{
    return Rect{r.left + pageLeft, r.top + pageTop, r.right + pageLeft, r.bottom + pageTop};
}

// Window-relative origin of the situation.
Point Origin(const GameSituation& s) { return Point{s.originX + kPageLeft, s.originY + kPageTop}; }

Rect Offset(const Point& o, int l, int t, int r, int b) { return Rect{o.x + l, o.y + t, o.x + r, o.y + b}; }

bool FindAny(const std::vector<int>& ids, const Rect& region, int tolerance, Point& found)
{
    for (int id : ids)
        if (FindTemplate(id, region, SearchSettings{tolerance}, found))
            return true;
    return false;
}

// The dark label and the orange rim that make a yellow button Play Again.
bool PlayAgainAround(const Point& a)
{
    const Rect text = Offset(a, 35, -8, 140, 10);
    bool dark = CountColour(0x212121, text, 5) >= 50 || CountColour(0x000000, text, 5) >= 50;
    bool rim = CountColour(0x0096FF, Offset(a, 20, 12, 30, 28), 35) >= 10 ||
               CountColour(0x0096FF, Offset(a, 20, -23, 30, -7), 35) >= 10;
    return dark && rim;
}

// One anchor search of a region in the reader's order; the kind found, or 0.
int SearchAnchors(const Rect& region, Point& at)
{
    {
        Point p;
        if (FindAny({998, 997, 996}, region, 35, p) && PlayAgainAround(p)) {
            at = p;
            return 5;
        }
    }
    const std::vector<std::pair<std::vector<int>, int>> order = {
        {{994}, 1}, {{204}, 2}, {{182, 189}, 3}, {{157, 176, 179}, 4}, {{171}, 6}, {{173, 174, 213}, 7}};
    for (const auto& [ids, kind] : order)
        if (FindAny(ids, region, 25, at))
            return kind;
    return 0;
}

int AnchorTemplate(int kind, int variant)
{
    static const std::map<int, std::vector<int>> anchors = {
        {1, {994}}, {2, {204}}, {3, {182, 189}}, {4, {157, 176, 179}}, {5, {998, 997, 996}}, {6, {171}},
        {7, {173, 174, 213}}};
    return anchors.at(kind).at(size_t(variant));
}

std::vector<Rect> SearchRegions(const Point& anchor)
{
    const int W = kWindowWidth, H = kWindowHeight;
    return {{0, 0, W / 2, H / 2},
            {W / 2, 0, W, H / 2},
            {0, H / 2, W / 2, H},
            {W / 2, H / 2, W, H},
            {W / 2 - 30, 0, W / 2 + 30, H},
            {0, H / 2 - 30, W, H / 2 + 30},
            {anchor.x - 25, anchor.y - 25, anchor.x + 25, anchor.y + 25}};
}

bool Contains(const Rect& outer, const Rect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

struct KindCase {
    int kind;
    int variants;
    int otherX, otherY; // a second origin for the kind
};
const KindCase kKinds[] = {{1, 1, 400, 300}, {2, 1, 60, 400}, {3, 2, 700, 250}, {4, 3, 30, 210},
                           {5, 3, 560, 480}, {6, 1, 30, 40},  {7, 3, 120, 60}};

TEST(ScenePainter, AnchorIsFoundFromEveryRegionThatHoldsItAndFromNoOther)
{
    for (const KindCase& k : kKinds)
        for (int variant = 0; variant < k.variants; ++variant)
            for (bool defaultOrigin : {true, false}) {
                GameSituation s = sim::DefaultSituation(k.kind);
                s.anchorVariant = variant;
                if (!defaultOrigin) {
                    s.originX = k.otherX;
                    s.originY = k.otherY;
                }
                ASSERT_TRUE(sim::OriginFitsPage(s.kind, s.originX, s.originY)) << k.kind;
                Show(s);
                const Point origin = Origin(s);
                CxImage anchor;
                ASSERT_TRUE(LoadTemplate(AnchorTemplate(k.kind, variant), anchor));
                const Rect box = Offset(origin, -anchor.Width() / 2, -anchor.Height() / 2,
                                        anchor.Width() - 1 - anchor.Width() / 2,
                                        anchor.Height() - 1 - anchor.Height() / 2);
                int regionTurn = 0;
                for (const Rect& region : SearchRegions(origin)) {
                    ++regionTurn;
                    SCOPED_TRACE("kind " + std::to_string(k.kind) + " variant " + std::to_string(variant) +
                                 " region " + std::to_string(regionTurn) + (defaultOrigin ? "" : " moved"));
                    Point at;
                    const int kind = SearchAnchors(region, at);
                    if (Contains(region, box)) {
                        EXPECT_EQ(kind, k.kind);
                        EXPECT_EQ(at, origin);
                    } else {
                        EXPECT_EQ(kind, 0);
                    }
                }
            }
}

// Every match of a template over the whole capture, in search order.
std::vector<Point> AllMatches(const CxImage& templ, int tolerance)
{
    std::vector<Point> matches;
    const int w = templ.Width(), h = templ.Height();
    Rect rest{0, 0, windowCapture.Width() - 1, windowCapture.Height() - 1};
    Point p;
    while (FindTemplate(templ, rest, tolerance, p)) {
        const int top = p.y - h / 2;
        matches.push_back(p);
        Rect row{p.x - w / 2 + 1, top, rest.right, top + h - 1};
        Point q;
        while (FindTemplate(templ, row, tolerance, q)) {
            matches.push_back(q);
            row.left = q.x - w / 2 + 1;
        }
        rest.top = top + 1;
    }
    return matches;
}

// Who each template belongs to: an anchor of a kind (position -1), the home
// button (kind 0), or an element position of a kind; and its tolerance.
struct Owner {
    int id, kind, position, tolerance;
};
const Owner kOwners[] = {
    {988, 0, -1, 25}, {994, 1, -1, 25},  {204, 2, -1, 25},  {182, 3, -1, 25},  {189, 3, -1, 25},
    {157, 4, -1, 25}, {176, 4, -1, 25},  {179, 4, -1, 25},  {998, 5, 8, 35},   {997, 5, 8, 35},
    {996, 5, 8, 35},  {171, 6, -1, 25},  {173, 7, 7, 25},   {174, 7, 7, 25},   {213, 7, 7, 25},
    {172, 6, 0, 25},  {175, 6, 0, 25},   {995, 1, 1, 25},   {205, 2, 2, 25},   {197, 4, 3, 50},
    {198, 4, 3, 50},  {187, 4, 4, 25},   {188, 4, 4, 25},   {180, 4, 5, 25},   {181, 4, 5, 25},
    {177, 4, 6, 25},  {178, 4, 6, 25},   {185, 3, 9, 25},   {186, 3, 9, 25},   {183, 3, 10, 25},
    {184, 3, 10, 25}, {196, 4, 13, 25},  {199, 4, 14, 25},  {195, 4, 15, 25},  {194, 4, 16, 25},
    {193, 4, 17, 25}, {192, 4, 18, 25},  {191, 4, 19, 25},  {190, 4, 20, 25},  {201, 4, 21, 25},
    {200, 4, 22, 25}, {203, 4, 23, 25},  {206, 4, 24, 25},  {207, 4, 25, 25},  {208, 4, 26, 25},
    {209, 4, 27, 25}, {210, 4, 28, 25},  {211, 4, 29, 25},  {212, 4, 30, 25},
};

bool Inside(const Point& p, const Rect& r) { return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom; }

std::vector<GameSituation> BusySituations()
{
    std::vector<GameSituation> all;
    for (const KindCase& k : kKinds)
        for (int variant = 0; variant < k.variants; ++variant) {
            GameSituation s = sim::DefaultSituation(k.kind);
            s.anchorVariant = variant;
            for (int& v : s.elementVariants)
                v = variant % 2;
            all.push_back(s);
        }
    // Board screens with markers, buttons and icons that do not overlap.
    GameSituation board = sim::DefaultSituation(4);
    for (int i = 0; i < 100; ++i)
        board.cells[size_t(i)] = CellState(i % 5);
    for (int p : {3, 5, 21, 22, 30})
        board.elements[size_t(p)] = true;
    board.elements[14] = board.elements[16] = false;
    all.push_back(board);
    for (int p : {4, 6, 23, 24, 25, 26, 27, 28, 29}) {
        GameSituation one = sim::DefaultSituation(4);
        one.elements[size_t(p)] = true;
        one.cells[size_t(p)] = CellState::Sunk;
        all.push_back(one);
    }
    GameSituation over = sim::DefaultSituation(5);
    over.score = 9876;
    over.tokens = 54321;
    all.push_back(over);
    return all;
}

TEST(ScenePainter, TemplatesMatchOnlyInsideTheirOwnPictures)
{
    std::map<int, CxImage> templates;
    for (const Owner& o : kOwners)
        ASSERT_TRUE(LoadTemplate(o.id, templates[o.id])) << o.id;
    for (const GameSituation& s : BusySituations()) {
        Show(s);
        const Point origin = Origin(s);
        for (const Owner& o : kOwners) {
            const CxImage& t = templates[o.id];
            Rect allowed{0, 0, -1, -1};
            if (o.kind == 0)
                allowed = Window(sim::HomeButtonRect());
            else if (o.kind == s.kind && o.position < 0)
                allowed = Offset(origin, 0, 0, 0, 0);
            else if (o.kind == s.kind)
                allowed = Window(sim::ElementPicture(s, o.position));
            for (const Point& p : AllMatches(t, o.tolerance))
                EXPECT_TRUE(Inside(p, allowed)) << "template " << o.id << " matches at (" << p.x << ", " << p.y
                                                << ") on kind " << s.kind;
        }
    }
}

// The element checks as the reader runs them, in the rectangles it lays out.
struct ElementCheck {
    int position, kind;
    std::vector<int> templates;
    int tolerance;
    int l, t, r, b; // rectangle from the origin
};
const ElementCheck kChecks[] = {
    {0, 6, {172, 175}, 25, 553, 415, 663, 453},   {1, 1, {995}, 25, 90, 117, 310, 209},
    {2, 2, {205}, 25, 312, -62, 385, -31},        {3, 4, {197, 198}, 50, 651, 337, 721, 373},
    {4, 4, {187, 188}, 25, 324, 261, 381, 289},   {5, 4, {180, 181}, 25, 407, 343, 490, 381},
    {6, 4, {177, 178}, 25, 313, 247, 397, 286},   {9, 3, {185, 186}, 25, -233, 275, -117, 314},
    {10, 3, {183, 184}, 25, -233, 226, -116, 265}, {13, 4, {196}, 25, 4, 199, 26, 206},
    {14, 4, {199}, 25, 5, 266, 54, 273},          {15, 4, {195}, 25, 6, 231, 43, 238},
    {16, 4, {194}, 25, 79, 266, 114, 273},        {17, 4, {193}, 25, 66, 233, 116, 240},
    {18, 4, {192}, 25, 47, 199, 116, 206},        {19, 4, {191}, 25, 579, 152, 593, 166},
    {20, 4, {190}, 25, 579, 152, 593, 166},       {21, 4, {201}, 25, 570, 61, 584, 75},
    {22, 4, {200}, 25, 642, 46, 656, 60},         {23, 4, {203}, 25, 642, 46, 654, 58},
    {24, 4, {206}, 25, 615, 47, 627, 59},         {25, 4, {207}, 25, 618, 47, 630, 59},
    {26, 4, {208}, 25, 604, 46, 618, 60},         {27, 4, {209}, 25, 628, 47, 644, 59},
    {28, 4, {210}, 25, 624, 45, 640, 61},         {29, 4, {211}, 25, 598, 45, 616, 59},
    {30, 4, {212}, 25, 587, 46, 605, 60},
};

bool CheckFinds(const ElementCheck& c, const GameSituation& s)
{
    Point p;
    return FindAny(c.templates, Offset(Origin(s), c.l, c.t, c.r, c.b), c.tolerance, p);
}

TEST(ScenePainter, EveryElementIsFoundWhenDrawnAndOnlyThen)
{
    for (const ElementCheck& c : kChecks)
        for (size_t variant = 0; variant < c.templates.size(); ++variant) {
            SCOPED_TRACE("position " + std::to_string(c.position) + " variant " + std::to_string(variant));
            GameSituation s = sim::DefaultSituation(c.kind);
            for (int p = 0; p < kScreenStateLength; ++p)
                s.elements[size_t(p)] = false;
            s.elements[size_t(c.position)] = true;
            s.elementVariants[size_t(c.position)] = int(variant);
            Show(s);
            for (const ElementCheck& other : kChecks) {
                if (other.kind == c.kind) {
                    EXPECT_EQ(CheckFinds(other, s), other.position == c.position) << "check " << other.position;
                }
            }
            s.elements[size_t(c.position)] = false;
            Show(s);
            EXPECT_FALSE(CheckFinds(c, s));
        }
}

TEST(ScenePainter, PlayersTurnLightsBothLamps)
{
    GameSituation s = sim::DefaultSituation(4);
    Show(s);
    EXPECT_TRUE(CheckFinds(kChecks[15], s));
    EXPECT_TRUE(CheckFinds(kChecks[16], s));
    sim::SetPlayerTurn(s, false);
    Show(s);
    EXPECT_FALSE(CheckFinds(kChecks[15], s));
    EXPECT_FALSE(CheckFinds(kChecks[16], s));
}

// Elements whose rectangle the reader narrows to the found picture: the
// template must be found where a click lands on the drawn button.
TEST(ScenePainter, NarrowedElementsAreFoundOnTheirButtons)
{
    struct Narrowed {
        int kind, position, variants;
        std::vector<int> templates;
        int tolerance;
        int l, t, r, b;       // search rectangle from the origin
        int nl, nt, nr, nb;   // narrowed rectangle from the found point
    };
    const Narrowed cases[] = {
        {1, 1, 1, {995}, 25, 90, 117, 310, 209, -20, -13, 101, 12},
        {7, 7, 3, {173, 174, 213}, 25, -24, -21, 96, 24, -5, -9, 78, 11},
        {5, 8, 3, {998, 997, 996}, 35, -82, -66, 216, 86, 30, -12, 152, 15},
    };
    for (const Narrowed& n : cases)
        for (int variant = 0; variant < n.variants; ++variant) {
            SCOPED_TRACE("position " + std::to_string(n.position) + " variant " + std::to_string(variant));
            GameSituation s = sim::DefaultSituation(n.kind);
            s.anchorVariant = variant;
            Show(s);
            Point p;
            ASSERT_TRUE(FindAny(n.templates, Offset(Origin(s), n.l, n.t, n.r, n.b), n.tolerance, p));
            const Rect button = Window(sim::ElementPicture(s, n.position));
            const Rect narrowed = Offset(p, n.nl, n.nt, n.nr, n.nb);
            const Point centre{(narrowed.left + narrowed.right) / 2, (narrowed.top + narrowed.bottom) / 2};
            EXPECT_TRUE(Inside(centre, button));
            EXPECT_TRUE(Inside(Point{narrowed.left + 3, centre.y}, button));
            EXPECT_TRUE(Inside(Point{narrowed.right - 3, centre.y}, button));
        }
}

TEST(ScenePainter, PlayAgainNeedsItsLabelAndItsRim)
{
    const struct {
        bool label, rim, accepted;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    for (const auto& c : cases) {
        GameSituation s = sim::DefaultSituation(5);
        s.playAgainLabel = c.label;
        s.playAgainRim = c.rim;
        Show(s);
        Point p;
        ASSERT_TRUE(FindAny({998, 997, 996}, Offset(Origin(s), -82, -66, 216, 86), 35, p));
        EXPECT_EQ(p, Origin(s));
        EXPECT_EQ(PlayAgainAround(p), c.accepted) << c.label << c.rim;
    }
}

TEST(ScenePainter, CellsReadBackInTheirStates)
{
    struct Flags {
        bool hit, marked, sunk, miss;
    };
    const std::map<CellState, Flags> expected = {{CellState::Water, {false, false, false, false}},
                                                 {CellState::Miss, {false, false, false, true}},
                                                 {CellState::Hit, {true, false, false, false}},
                                                 {CellState::Marked, {false, true, false, false}},
                                                 {CellState::Sunk, {true, false, true, false}}};
    GameSituation s = sim::DefaultSituation(4);
    for (int i = 0; i < 100; ++i)
        s.cells[size_t(i)] = CellState((i * 7 + i / 10) % 5);
    for (const auto& origin : {std::pair<int, int>{100, 150}, {5, 29}, {126, 218}}) {
        s.originX = origin.first;
        s.originY = origin.second;
        ASSERT_TRUE(sim::OriginFitsPage(4, s.originX, s.originY));
        Show(s);
        for (int i = 0; i < 100; ++i) {
            const Rect cell = Window(sim::CellRect(s.originX, s.originY, i / 10, i % 10));
            const int hit = CountColour(0x1539FC, cell, 25), marked = CountColour(0x0000FF, cell, 25);
            const int sunk = CountColour(0xFDFDFA, cell, 50), miss = CountColour(0xCDAC6A, cell, 20);
            const Flags f = expected.at(s.cells[size_t(i)]);
            SCOPED_TRACE("cell " + std::to_string(i));
            // Each marker comfortably past its threshold, each absent one well below it.
            EXPECT_EQ(hit > 40, f.hit) << hit;
            EXPECT_EQ(hit > 10, f.hit) << hit;
            EXPECT_EQ(marked > 40, f.marked) << marked;
            EXPECT_EQ(marked > 10, f.marked) << marked;
            EXPECT_EQ(sunk >= 10, f.sunk) << sunk;
            EXPECT_EQ(sunk >= 1, f.sunk) << sunk;
            EXPECT_EQ(miss >= 15, f.miss) << miss;
            EXPECT_EQ(miss >= 2, f.miss) << miss;
        }
    }
}

TEST(ScenePainter, CountersReadBackAsDrawn)
{
    const struct {
        int score, tokens;
    } cases[] = {{0, 0}, {7, 12}, {1234567, 89}, {908070, 65432}, {11111, 1001}};
    for (const auto& c : cases) {
        GameSituation s = sim::DefaultSituation(5);
        s.score = c.score;
        s.tokens = c.tokens;
        Show(s);
        const Point o = Origin(s);
        TextRecog recog;
        recog.Init(0, o.x, o.y, 2001);
        const std::string tokens = recog.ReadText(o.x + 90, o.y - 65, o.x + 157, o.y - 50, 0xFFFFFF, 0, false, 25, 1, true);
        const std::string score = recog.ReadText(o.x + 77, o.y - 141, o.x + 166, o.y - 124, 0xFFFFFF, 0, false, 25, 1, true);
        EXPECT_EQ(tokens, std::to_string(c.tokens));
        EXPECT_EQ(score, std::to_string(c.score));
    }
}

TEST(ScenePainter, DefaultOriginsFitThePageAndFarOnesDoNot)
{
    for (int kind = 1; kind <= 7; ++kind) {
        int x = 0, y = 0;
        sim::DefaultOrigin(kind, x, y);
        EXPECT_TRUE(sim::OriginFitsPage(kind, x, y)) << kind;
        EXPECT_FALSE(sim::OriginFitsPage(kind, x + 848, y)) << kind;
        EXPECT_FALSE(sim::OriginFitsPage(kind, x, -1)) << kind;
    }
    EXPECT_FALSE(sim::OriginFitsPage(0, 100, 100));
    EXPECT_FALSE(sim::OriginFitsPage(4, 127, 150)); // the Retreat button would leave the page
}

TEST(ScenePainter, BrowserWindowHoldsThePageAtItsOffsetAndClipsIt)
{
    CxImage page;
    sim::PaintGamePage(sim::DefaultSituation(4), page);
    CxImage window;
    sim::PaintBrowserWindow(page, 900, 720, 20, 95, window);
    ASSERT_EQ(window.Width(), 900);
    ASSERT_EQ(window.Height(), 720);
    auto pagePixel = [&](int x, int y) { return page.PixelAt(x, page.Height() - 1 - y); };
    auto windowPixel = [&](int x, int y) { return window.PixelAt(x, window.Height() - 1 - y); };
    for (const auto& [x, y] : {std::pair<int, int>{0, 0}, {847, 599}, {400, 300}, {826, 56}})
        EXPECT_EQ(windowPixel(x + 20, y + 95), pagePixel(x, y)) << x << "," << y;
    // Partly outside: what fits is drawn, nothing wraps round.
    sim::PaintBrowserWindow(page, 400, 300, 200, 150, window);
    EXPECT_EQ(windowPixel(210, 160), pagePixel(10, 10));
    EXPECT_EQ(windowPixel(398, 298), pagePixel(198, 148));
}

} // namespace
