#include "image/SmoothScale.h"

#include <gtest/gtest.h>

namespace {

CxImage Picture(int32_t w, int32_t h, uint32_t colour)
{
    CxImage image;
    image.Create(uint32_t(w), uint32_t(h), 24);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            image.SetPixelAt(x, y, colour);
    return image;
}

uint32_t ColourAt(const CxImage& image, int32_t x, int32_t y)
{
    const RgbQuad q = image.PixelAt(x, y);
    return RgbColour(q.red, q.green, q.blue);
}

struct SizeCase {
    int32_t width, height;
    double scale;
    int32_t scaledWidth, scaledHeight;
};

class ScaledSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ScaledSizes, SidesRoundToNearestPixel)
{
    const SizeCase& c = GetParam();
    CxImage out;
    ASSERT_TRUE(ScaleSmooth(Picture(c.width, c.height, RgbColour(10, 200, 30)), c.scale, out));
    EXPECT_EQ(out.Width(), c.scaledWidth);
    EXPECT_EQ(out.Height(), c.scaledHeight);
    // A plain picture stays plain at every scale.
    for (int32_t y = 0; y < out.Height(); y += 7)
        for (int32_t x = 0; x < out.Width(); x += 7)
            ASSERT_EQ(ColourAt(out, x, y), RgbColour(10, 200, 30)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(PageAndSmallPictures, ScaledSizes,
                         ::testing::Values(SizeCase{848, 600, 1.25, 1060, 750}, SizeCase{848, 600, 1.5, 1272, 900},
                                           SizeCase{848, 600, 0.9, 763, 540}, SizeCase{848, 600, 2.0, 1696, 1200},
                                           SizeCase{23, 23, 1.75, 40, 40}, SizeCase{1, 1, 0.25, 1, 1}));

TEST(SmoothScale, OneIsAnExactCopyOfAnyPicture)
{
    CxImage source = Picture(5, 4, 0);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x)
            source.SetPixelAt(x, y, RgbColour(uint8_t(40 * x), uint8_t(60 * y), uint8_t(x * y)));
    CxImage out;
    ASSERT_TRUE(ScaleSmooth(source, 1.0, out));
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x)
            EXPECT_EQ(ColourAt(out, x, y), ColourAt(source, x, y));
}

TEST(SmoothScale, DoublingBlendsNeighboursAndKeepsRowOrder)
{
    // Black left, white right; top row red, so a flipped row order shows.
    CxImage source = Picture(2, 2, 0);
    source.SetPixelAt(1, 0, 0xFFFFFF);
    source.SetPixelAt(1, 1, 0xFFFFFF);
    source.SetPixelAt(0, 0, RgbColour(255, 0, 0));
    CxImage out;
    ASSERT_TRUE(ScaleSmooth(source, 2.0, out));
    ASSERT_EQ(out.Width(), 4);
    // Output x = 1 samples source 0.25: a quarter of the way to white.
    EXPECT_EQ(ColourAt(out, 0, 3), RgbColour(0, 0, 0));
    EXPECT_EQ(ColourAt(out, 1, 3), RgbColour(64, 64, 64));
    EXPECT_EQ(ColourAt(out, 2, 3), RgbColour(191, 191, 191));
    EXPECT_EQ(ColourAt(out, 3, 3), RgbColour(255, 255, 255));
    EXPECT_EQ(ColourAt(out, 0, 0), RgbColour(255, 0, 0));
}

TEST(SmoothScale, RefusesWhatItCannotScale)
{
    CxImage out = Picture(2, 2, 0);
    EXPECT_FALSE(ScaleSmooth(CxImage(), 1.5, out));
    EXPECT_FALSE(out.IsValid());
    CxImage palette;
    palette.Create(4, 4, 8);
    EXPECT_FALSE(ScaleSmooth(palette, 1.5, out));
    EXPECT_FALSE(ScaleSmooth(Picture(4, 4, 0), 0.0, out));
    EXPECT_FALSE(ScaleSmooth(Picture(4, 4, 0), -1.0, out));
}

} // namespace
