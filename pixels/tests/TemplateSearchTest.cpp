#include "pixels/TemplateSearch.h"

#include "testsupport/PixelFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

using namespace fixtures;

namespace {

const uint32_t kWhite = RgbColour(255, 255, 255);
const Point kUntouched{1234, 5678};

// A 3 x 2 template of distinct colours that does not occur in white.
CxImage SmallTemplate()
{
    CxImage t = Solid(3, 2, RgbColour(10, 20, 30));
    Put(t, 1, 0, RgbColour(200, 0, 0));
    Put(t, 2, 1, RgbColour(0, 0, 200));
    return t;
}

TEST(FindTemplate, TemplateEqualToTheRegionIsFoundAtItsCentre)
{
    CxImage capture = Solid(40, 30, kWhite);
    CxImage t = Noise(7, 5, 1);
    Paste(capture, t, 12, 9);
    ScopedCapture scope(capture);

    Point found = kUntouched;
    ASSERT_TRUE(FindTemplate(t, Rect{12, 9, 18, 13}, 0, found));
    EXPECT_EQ(found, (Point{12 + 3, 9 + 2}));

    // One column or one row short of the template: not found, point untouched.
    for (Rect small : {Rect{12, 9, 17, 13}, Rect{12, 9, 18, 12}, Rect{13, 9, 18, 13}}) {
        found = kUntouched;
        EXPECT_FALSE(FindTemplate(t, small, 0, found));
        EXPECT_EQ(found, kUntouched);
    }
}

TEST(FindTemplate, TopmostThenLeftmostMatchWins)
{
    CxImage t = SmallTemplate();
    struct Case {
        const char* name;
        std::vector<Point> places; // top-left corners where the template is drawn
        Point expectedCorner;
    };
    const Case cases[] = {
        {"same row: the left one", {{30, 10}, {5, 10}}, {5, 10}},
        {"higher one wins whatever its x", {{2, 20}, {35, 4}}, {35, 4}},
        {"one row apart, left one lower", {{0, 11}, {36, 10}}, {36, 10}},
    };
    for (const Case& c : cases) {
        CxImage capture = Solid(40, 30, kWhite);
        for (Point p : c.places)
            Paste(capture, t, p.x, p.y);
        ScopedCapture scope(capture);
        Point found;
        ASSERT_TRUE(FindTemplate(t, Rect{0, 0, 39, 29}, 0, found)) << c.name;
        EXPECT_EQ(found, (Point{c.expectedCorner.x + 1, c.expectedCorner.y + 1})) << c.name;
    }
}

TEST(FindTemplate, ResultIsWindowRelativeForAnOffsetRegion)
{
    CxImage capture = Solid(60, 50, kWhite);
    CxImage t = SmallTemplate();
    Paste(capture, t, 5, 5);   // outside the region searched
    Paste(capture, t, 41, 33); // inside
    ScopedCapture scope(capture);
    Point found;
    ASSERT_TRUE(FindTemplate(t, Rect{20, 30, 59, 49}, 0, found));
    EXPECT_EQ(found, (Point{42, 34}));
}

TEST(FindTemplate, EachChannelMatchesUpToTheTolerance)
{
    const uint32_t base = RgbColour(100, 120, 140);
    struct Case {
        int dr, dg, db;
        bool found;
    };
    const Case cases[] = {
        {25, -25, 25, true}, {-25, 25, -25, true}, {26, 0, 0, false},
        {0, 26, 0, false},   {0, 0, -26, false},   {0, 0, 0, true},
    };
    for (const Case& c : cases) {
        CxImage t = Solid(4, 4, base);
        CxImage capture = Solid(10, 10, kWhite);
        Paste(capture, t, 3, 3);
        Put(capture, 5, 4, RgbColour(uint8_t(100 + c.dr), uint8_t(120 + c.dg), uint8_t(140 + c.db)));
        ScopedCapture scope(capture);
        Point found;
        EXPECT_EQ(FindTemplate(t, Rect{0, 0, 9, 9}, 25, found), c.found) << c.dr << " " << c.dg << " " << c.db;
    }
}

TEST(FindTemplate, PixelsBeyondTheCaptureReadAsBlack)
{
    CxImage capture = Solid(20, 20, kWhite);
    CxImage t = SmallTemplate();
    Paste(capture, t, 17, 18); // the template's right column is the capture's last one
    ScopedCapture scope(capture);

    // Same match whether the region lies inside the capture or reaches beyond it.
    Point inside, beyond;
    ASSERT_TRUE(FindTemplate(t, Rect{10, 10, 19, 19}, 0, inside));
    ASSERT_TRUE(FindTemplate(t, Rect{10, 10, 30, 25}, 0, beyond));
    EXPECT_EQ(inside, beyond);

    // A black template fits only beyond the capture; the first candidate is the region's corner.
    CxImage black = Solid(2, 2, 0);
    Point found;
    ASSERT_TRUE(FindTemplate(black, Rect{-4, -3, 5, 5}, 0, found));
    EXPECT_EQ(found, (Point{-3, -2}));
    EXPECT_FALSE(FindTemplate(black, Rect{0, 0, 19, 19}, 0, found));
}

TEST(FindTemplate, BadInputIsNotFoundAndLeavesThePoint)
{
    ScopedTemplates store;
    store.templates[500] = SmallTemplate();
    CxImage palette;
    palette.Create(3, 2, 8);
    store.templates[501] = palette;

    CxImage capture = Solid(30, 30, kWhite);
    Paste(capture, SmallTemplate(), 4, 4);

    struct Case {
        const char* name;
        int id;
        Rect region;
        bool withCapture;
    };
    const Case cases[] = {
        {"missing template id", 499, Rect{0, 0, 29, 29}, true},
        {"palette template", 501, Rect{0, 0, 29, 29}, true},
        {"no capture", 500, Rect{0, 0, 29, 29}, false},
        {"inverted region", 500, Rect{29, 29, 0, 0}, true},
        {"region narrower than the template", 500, Rect{4, 4, 5, 10}, true},
        {"region wholly outside the capture", 500, Rect{100, 100, 140, 140}, true},
    };
    for (const Case& c : cases) {
        ScopedCapture scope(c.withCapture ? capture : CxImage());
        Point found = kUntouched;
        EXPECT_FALSE(FindTemplate(c.id, c.region, SearchSettings{}, found)) << c.name;
        EXPECT_FALSE(FindTemplateLoose(c.id, c.region, SearchSettings{}, found, 15)) << c.name;
        EXPECT_EQ(found, kUntouched) << c.name;
    }
    ScopedCapture scope(capture);
    Point found;
    EXPECT_TRUE(FindTemplate(500, Rect{0, 0, 29, 29}, SearchSettings{}, found));
    EXPECT_EQ(found, (Point{5, 5}));
}

TEST(LooseBudget, SinglePrecisionProductTruncated)
{
    struct Case {
        int percent, width, height, budget;
    };
    const Case cases[] = {
        {15, 23, 23, 79},   // 79.35
        {29, 10, 10, 29},   // 28.999999999999996 in double rounds to 29 in single precision
        {100, 23, 23, 529}, // everything may fail
        {0, 23, 23, 0},
        {1, 9, 9, 0},       // 0.81
        {-10, 10, 10, -10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LooseBudget(c.percent, c.width, c.height), c.budget) << c.percent << "% of " << c.width << "x"
                                                                       << c.height;
}

TEST(FindTemplateLoose, SeventyNineFailingPixelsMatchEightyDoNot)
{
    CxImage t = Noise(23, 23, 7);
    for (int failing : {0, 79, 80}) {
        CxImage capture = Solid(23, 23, 0);
        Paste(capture, t, 0, 0);
        for (int k = 0; k < failing; ++k) { // spread over the rows, every pixel off by 100 in green
            int x = (k * 7) % 23, y = k / 4;
            uint32_t c = Get(capture, x, y);
            Put(capture, x, y, c ^ 0x00008000u);
        }
        ScopedCapture scope(capture);
        Point found = kUntouched;
        bool expected = failing <= 79;
        EXPECT_EQ(FindTemplateLoose(t, Rect{0, 0, 22, 22}, 50, found, 15), expected) << failing;
        EXPECT_EQ(found, (expected ? Point{11, 11} : kUntouched)) << failing;
        EXPECT_EQ(FindTemplate(t, Rect{0, 0, 22, 22}, 50, found), failing == 0) << failing;
    }
}

TEST(FindTemplateLoose, KeepsTheSearchOrderAndAFullBudgetTakesTheFirstCandidate)
{
    CxImage t = SmallTemplate();
    CxImage capture = Solid(20, 10, kWhite);
    Paste(capture, t, 12, 2);
    Paste(capture, t, 3, 6);
    ScopedCapture scope(capture);
    Point found;
    ASSERT_TRUE(FindTemplateLoose(t, Rect{0, 0, 19, 9}, 0, found, 0));
    EXPECT_EQ(found, (Point{13, 3}));
    ASSERT_TRUE(FindTemplateLoose(t, Rect{0, 0, 19, 9}, 0, found, 100));
    EXPECT_EQ(found, (Point{1, 1}));
}

// The plain search the fast one must agree with: every candidate in order,
// every pixel read one at a time, black beyond the capture.
bool PlainSearch(const CxImage& capture, const CxImage& t, const Rect& region, int tolerance, int32_t budget,
                 Point& found)
{
    auto pixel = [&](int32_t x, int32_t y) {
        bool inside = x >= 0 && y >= 0 && x < capture.Width() && y < capture.Height();
        return inside ? Get(capture, x, y) : 0u;
    };
    auto near = [&](uint32_t a, uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
                return false;
        return true;
    };
    for (int32_t y = region.top; y + t.Height() <= region.bottom + 1; ++y)
        for (int32_t x = region.left; x + t.Width() <= region.right + 1; ++x) {
            int32_t failures = 0;
            for (int32_t j = 0; j < t.Height(); ++j)
                for (int32_t i = 0; i < t.Width(); ++i)
                    failures += !near(pixel(x + i, y + j), Get(t, i, j));
            if (failures <= budget) {
                found = Point{x + t.Width() / 2, y + t.Height() / 2};
                return true;
            }
        }
    return false;
}

// Random pictures of a few colours with faint noise, templates cut from them
// and disturbed, regions anywhere (partly outside the capture too): the
// strict and loose searches find what the plain search finds.
TEST(FindTemplate, AgreesWithAPlainSearchOnRandomPictures)
{
    std::mt19937 random(2024);
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    const uint32_t palette[] = {RgbColour(20, 60, 110), RgbColour(230, 230, 230), RgbColour(200, 30, 30),
                                RgbColour(10, 10, 10)};
    int matched = 0, unmatched = 0;
    for (int round = 0; round < 400; ++round) {
        const int32_t width = 1 + below(48), height = 1 + below(20);
        CxImage capture = Solid(width, height, 0);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                Put(capture, x, y, palette[below(4)] + uint32_t(below(3)) * 0x010101u);

        const int32_t tw = 1 + below(std::min(width, 12)), th = 1 + below(std::min(height, 6));
        const int32_t tx = below(width - tw + 1), ty = below(height - th + 1);
        CxImage t = Solid(tw, th, 0);
        for (int32_t j = 0; j < th; ++j)
            for (int32_t i = 0; i < tw; ++i)
                Put(t, i, j, below(8) == 0 ? palette[below(4)] : Get(capture, tx + i, ty + j));

        const int32_t left = below(width + 4) - 4, top = below(height + 4) - 4;
        const Rect region{left, top, left + below(width + 8), top + below(height + 8)};
        const int tolerances[] = {0, 1, 2, 25, 120, 255};
        const int tolerance = tolerances[below(6)];
        const int percent = below(40);

        ScopedCapture scope(capture);
        const std::string what = "round " + std::to_string(round);

        Point expected = kUntouched, found = kUntouched;
        bool expectedOk = PlainSearch(capture, t, region, tolerance, 0, expected);
        EXPECT_EQ(FindTemplate(t, region, tolerance, found), expectedOk) << what;
        EXPECT_EQ(found, expected) << what;

        expected = found = kUntouched;
        expectedOk = PlainSearch(capture, t, region, tolerance, LooseBudget(percent, tw, th), expected);
        EXPECT_EQ(FindTemplateLoose(t, region, tolerance, found, percent), expectedOk) << what;
        EXPECT_EQ(found, expected) << what;
        ++(expectedOk ? matched : unmatched);
    }
    // Both outcomes are common, so both paths are compared.
    EXPECT_GT(matched, 100);
    EXPECT_GT(unmatched, 100);
}

} // namespace
