// Device bitmaps to and from the image buffer (Windows build; runs under Wine too).
#include "image/CxImage.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

CxImage Pattern(uint32_t bits)
{
    CxImage image;
    image.Create(6, 4, bits);
    for (uint32_t i = 0; i < image.ColourCount(); ++i)
        image.SetPaletteColour(i, RgbQuad{uint8_t(i), uint8_t(255 - i), uint8_t(i * 2), 0});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            if (image.HasPalette()) {
                RgbQuad q = image.PaletteColour(uint32_t(x * 4 + y) % image.ColourCount());
                image.SetPixelAt(x, y, RgbColour(q.red, q.green, q.blue));
            } else {
                image.SetPixelAt(x, y, RgbColour(uint8_t(40 * x), uint8_t(60 * y), uint8_t(x + y)));
            }
        }
    return image;
}

class BitmapRoundTrip : public ::testing::TestWithParam<uint32_t> {};

TEST_P(BitmapRoundTrip, ToBitmapThenFromBitmapKeepsEveryPixel)
{
    CxImage image = Pattern(GetParam());
    HBITMAP bitmap = static_cast<HBITMAP>(image.ToBitmap());
    ASSERT_NE(bitmap, nullptr);
    CxImage back;
    bool ok = back.FromBitmap(bitmap);
    DeleteObject(bitmap);
    ASSERT_TRUE(ok) << back.LastError();
    EXPECT_EQ(back.BitsPerPixel(), GetParam());
    ASSERT_EQ(back.Width(), 6);
    ASSERT_EQ(back.Height(), 4);
    EXPECT_EQ(back.Header().clrUsed, image.Header().clrUsed); // the header is the image's own
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(back.PixelAt(x, y), image.PixelAt(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Depths, BitmapRoundTrip, ::testing::Values(24u, 8u));

TEST(FromBitmap, ScreenCompatibleBitmapBecomesTrueColourTopRowLast)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 5, 3);
    ReleaseDC(nullptr, screen);
    ASSERT_NE(bitmap, nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            SetPixel(memory, x, y, RGB(50 * x, 100 * y, 7));
    SelectObject(memory, old);
    DeleteDC(memory);

    BITMAP info;
    GetObjectA(bitmap, sizeof info, &info);
    CxImage image;
    bool ok = image.FromBitmap(bitmap);
    DeleteObject(bitmap);
    ASSERT_TRUE(ok) << image.LastError();
    if (info.bmBitsPixel > 8)
        EXPECT_EQ(image.BitsPerPixel(), 24u);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            RgbQuad q = image.PixelAt(x, 2 - y); // device row y is the image's row 2 - y
            EXPECT_EQ(q.red, 50 * x) << x << "," << y;
            EXPECT_EQ(q.green, 100 * y) << x << "," << y;
            EXPECT_EQ(q.blue, 7) << x << "," << y;
        }
}

TEST(FromBitmap, NoOrBadHandleFails)
{
    CxImage image = Pattern(24);
    EXPECT_FALSE(image.FromBitmap(nullptr));
    EXPECT_FALSE(image.IsValid());
    HBITMAP bitmap = static_cast<HBITMAP>(Pattern(24).ToBitmap());
    DeleteObject(bitmap); // a handle that no longer names a bitmap
    EXPECT_FALSE(image.FromBitmap(bitmap));
    EXPECT_EQ(CxImage().ToBitmap(), nullptr);
}

} // namespace
