#include "pixels/ColourSearch.h"

#include "testsupport/PixelFixtures.h"

#include <gtest/gtest.h>

#include <climits>

using namespace fixtures;

namespace {

const uint32_t kWhite = RgbColour(255, 255, 255);
const uint32_t kRed = RgbColour(200, 30, 40);

TEST(CountColour, CountsTheInclusiveRectangleWithinTheTolerance)
{
    CxImage capture = Solid(30, 20, kWhite);
    Fill(capture, Rect{10, 10, 12, 11}, kRed);
    Put(capture, 13, 10, RgbColour(210, 20, 50));    // every channel off by exactly 10
    Put(capture, 13, 11, RgbColour(200, 30, 51));    // blue off by 11
    ScopedCapture scope(capture);

    struct Case {
        const char* name;
        Rect region;
        int tolerance;
        int count;
    };
    const Case cases[] = {
        {"3 x 2 rectangle", Rect{10, 10, 12, 11}, 0, 6},
        {"one pixel", Rect{11, 11, 11, 11}, 0, 1},
        {"bounds at the tolerance match", Rect{0, 0, 29, 19}, 10, 7},
        {"one more does not", Rect{0, 0, 29, 19}, 9, 6},
        {"wide tolerance", Rect{0, 0, 29, 19}, 11, 8},
        {"inverted rectangle", Rect{12, 11, 10, 10}, 0, 0},
        {"negative tolerance", Rect{10, 10, 12, 11}, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountColour(kRed, c.region, c.tolerance), c.count) << c.name;
}

TEST(CountColour, PixelsBeyondTheCaptureCountAsBlack)
{
    CxImage capture = Solid(10, 10, 0);
    Put(capture, 9, 9, kWhite);
    ScopedCapture scope(capture);
    EXPECT_EQ(CountColour(0, Rect{5, 5, 14, 14}, 0), 99);
    EXPECT_EQ(CountColour(kWhite, Rect{5, 5, 14, 14}, 0), 1);
    EXPECT_EQ(CountColour(0, Rect{-10, -10, -1, -1}, 0), 100);
    EXPECT_EQ(CountColour(kWhite, Rect{-10, -10, -1, -1}, 0), 0);

    // A rectangle over the whole coordinate range holds more pixels than an
    // int can count: the answer saturates instead of wrapping.
    EXPECT_EQ(CountColour(0, Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, 0), INT_MAX);
    EXPECT_EQ(CountColour(kWhite, Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, 0), 1);
}

TEST(CountColour, NoCaptureCountsNothing)
{
    ScopedCapture scope{CxImage()};
    EXPECT_EQ(CountColour(0, Rect{0, 0, 5, 5}, 255), 0);
}

TEST(FindColour, ScansRowsFromTheTopOrTheBottomEachFromTheLeft)
{
    CxImage image = Solid(12, 8, kWhite);
    Put(image, 7, 2, kRed);
    Put(image, 3, 2, kRed);
    Put(image, 9, 5, kRed);
    Put(image, 1, 6, kRed);

    struct Case {
        const char* name;
        Rect range; // right and bottom exclusive
        bool fromBottom;
        bool result;
        Point found;
    };
    const Case cases[] = {
        {"top-down", Rect{0, 0, 12, 8}, false, true, {3, 2}},
        {"bottom-up", Rect{0, 0, 12, 8}, true, true, {1, 6}},
        {"left bound skips a column", Rect{4, 0, 12, 8}, false, true, {7, 2}},
        {"right bound is exclusive", Rect{0, 0, 3, 3}, false, false, {-1, -1}},
        {"bottom bound is exclusive", Rect{0, 3, 12, 5}, false, false, {-1, -1}},
        {"bottom-up inside rows", Rect{0, 0, 12, 6}, true, true, {9, 5}},
        {"bounds beyond the image are limited", Rect{8, 4, 500, 500}, false, true, {9, 5}},
        {"negative start is the image's edge", Rect{-5, -5, 2, 8}, false, true, {1, 6}},
    };
    for (const Case& c : cases) {
        Point found{77, 77};
        EXPECT_EQ(FindColour(image, kRed, c.range, 0, c.fromBottom, found), c.result) << c.name;
        EXPECT_EQ(found, c.found) << c.name;
    }
}

TEST(FindColour, StartAtOrBeyondTheImageLeavesThePoint)
{
    CxImage image = Solid(12, 8, kRed);
    CxImage palette;
    palette.Create(12, 8, 8);
    struct Case {
        const char* name;
        const CxImage* image;
        Rect range;
    };
    const CxImage empty;
    const Case cases[] = {
        {"x1 at the width", &image, Rect{12, 0, 20, 8}},
        {"x1 beyond the width", &image, Rect{40, 0, 50, 8}},
        {"y1 at the height", &image, Rect{0, 8, 12, 9}},
        {"empty image", &empty, Rect{0, 0, 12, 8}},
        {"palette image", &palette, Rect{0, 0, 12, 8}},
    };
    for (const Case& c : cases) {
        Point found{77, 77};
        EXPECT_FALSE(FindColour(*c.image, kRed, c.range, 0, false, found)) << c.name;
        EXPECT_EQ(found, (Point{77, 77})) << c.name;
    }
}

TEST(FindColour, UsesTheTolerance)
{
    CxImage image = Solid(4, 4, kWhite);
    Put(image, 2, 1, RgbColour(225, 5, 15)); // each channel 25 off red
    ScopedCapture scope{CxImage()};
    Point found;
    EXPECT_FALSE(FindColour(image, kRed, Rect{0, 0, 4, 4}, 0, false, found));
    EXPECT_TRUE(FindColour(image, kRed, Rect{0, 0, 4, 4}, 25, false, found));
    EXPECT_EQ(found, (Point{2, 1}));
}

TEST(ThresholdImage, RewritesEveryPixelToOneOfTwoColours)
{
    const uint32_t text = RgbColour(250, 250, 250), back = RgbColour(0, 0, 0);
    CxImage image = Solid(5, 3, RgbColour(90, 60, 30));
    Put(image, 0, 0, RgbColour(225, 225, 225)); // 25 off: kept
    Put(image, 4, 2, RgbColour(250, 224, 250)); // 26 off in green: not kept
    Put(image, 2, 1, text);
    // Padding bytes at the end of each row stay as they were.
    for (int row = 0; row < 3; ++row)
        image.RowBits(uint32_t(row))[15] = 0xAB;

    ASSERT_TRUE(ThresholdImage(image, text, back, 25));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            bool kept = (x == 0 && y == 0) || (x == 2 && y == 1);
            EXPECT_EQ(Get(image, x, y), kept ? text : back) << x << "," << y;
        }
    EXPECT_EQ(image.RowBits(1)[15], 0xAB);

    // Nothing kept: every pixel becomes the other colour and the answer is false.
    CxImage none = Solid(3, 3, RgbColour(10, 10, 10));
    EXPECT_FALSE(ThresholdImage(none, text, RgbColour(1, 2, 3), 25));
    EXPECT_EQ(Get(none, 1, 1), RgbColour(1, 2, 3));
}

TEST(ThresholdImage, EmptyOrPaletteImagesAreLeftAlone)
{
    CxImage empty;
    EXPECT_FALSE(ThresholdImage(empty, 0, 0, 25));
    CxImage palette;
    palette.Create(4, 4, 8);
    palette.SetPaletteColour(1, RgbQuad{255, 255, 255, 0});
    palette.SetPixelAt(1, 1, RgbColour(255, 255, 255));
    EXPECT_FALSE(ThresholdImage(palette, RgbColour(255, 255, 255), 0, 25));
    EXPECT_EQ(palette.RowBits(1)[1], 1);
}

} // namespace
