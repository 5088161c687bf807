#include "pixels/WindowCapture.h"

#include "image/BmpFileReader.h"
#include "pixels/SaveImageFile.h"
#include "testsupport/PixelFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

using namespace fixtures;

namespace {

TEST(CaptureRegion, CopiesTheInclusiveRectangle)
{
    CxImage capture = Noise(20, 15, 3);
    ScopedCapture scope(capture);
    CxImage region = CaptureRegion(Rect{4, 6, 10, 8});
    ASSERT_TRUE(region.IsValid());
    ASSERT_EQ(region.Width(), 7);
    ASSERT_EQ(region.Height(), 3);
    EXPECT_EQ(region.BitsPerPixel(), 24u);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(Get(region, x, y), Get(capture, 4 + x, 6 + y)) << x << "," << y;
}

TEST(CaptureRegion, OutsideTheCaptureIsBlack)
{
    const uint32_t white = RgbColour(255, 255, 255);
    ScopedCapture scope(Solid(5, 5, white));
    CxImage region = CaptureRegion(Rect{-2, 3, 6, 6});
    ASSERT_EQ(region.Width(), 9);
    ASSERT_EQ(region.Height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x) {
            bool inside = x >= 2 && x <= 6 && y <= 1;
            EXPECT_EQ(Get(region, x, y), inside ? white : 0u) << x << "," << y;
        }
    // No capture at all: the region is all black.
    windowCapture.Free();
    EXPECT_EQ(Get(CaptureRegion(Rect{0, 0, 1, 1}), 1, 1), 0u);
}

TEST(CaptureRegion, EmptyRectangleGivesNoImage)
{
    ScopedCapture scope(Solid(5, 5, 0));
    EXPECT_FALSE(CaptureRegion(Rect{3, 0, 2, 4}).IsValid());
    EXPECT_FALSE(CaptureRegion(Rect{0, 3, 4, 2}).IsValid());
}

TEST(CaptureRegion, PaletteCaptureIsReadThroughItsColourTable)
{
    CxImage capture;
    ASSERT_TRUE(capture.Create(4, 2, 4));
    capture.SetPaletteColour(0, RgbQuad{0, 0, 0, 0});
    capture.SetPaletteColour(5, RgbQuad{30, 20, 10, 0});
    std::memset(capture.RowBits(0), 0, capture.Header().sizeImage);
    Put(capture, 3, 0, RgbColour(10, 20, 30));
    ScopedCapture scope(capture);
    CxImage region = CaptureRegion(Rect{2, 0, 3, 1});
    ASSERT_EQ(region.BitsPerPixel(), 24u);
    EXPECT_EQ(Get(region, 1, 0), RgbColour(10, 20, 30));
    EXPECT_EQ(Get(region, 0, 0), 0u);
}

TEST(SaveImageFile, WritesAFileThatReadsBackTheSame)
{
    CxImage image = Noise(7, 4, 9);
    std::string path = ::testing::TempDir() + "pixels_save.bmp";
    ASSERT_TRUE(SaveImageFile(image, path.c_str()));
    CxImage back;
    ASSERT_TRUE(ReadBmpFile(path.c_str(), back));
    std::remove(path.c_str());
    ASSERT_EQ(back.Width(), 7);
    ASSERT_EQ(back.Height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(Get(back, x, y), Get(image, x, y));

    EXPECT_FALSE(SaveImageFile(CxImage(), path.c_str()));
    EXPECT_FALSE(SaveImageFile(image, "no-such-folder/x/y.bmp"));
}

} // namespace
