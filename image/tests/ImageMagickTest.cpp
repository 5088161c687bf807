// BMP files written by the image buffer, decoded by an independent program:
// ImageMagick, when it is installed. Skipped elsewhere (and under Windows).
#include "image/CxImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The distribution's own programs, not whatever else is first on the PATH.
const char* const kConvert = "/usr/bin/convert";
const char* const kIdentify = "/usr/bin/identify";

bool Installed(const char* program)
{
#ifdef _WIN32
    (void)program;
    return false;
#else
    return std::ifstream(program).good();
#endif
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Decoded {
    std::string sizeText;    // "<width> <height>" as identify reports it
    std::vector<uint8_t> rgb; // red, green, blue per pixel, top row first
};

bool Decode(const std::string& bmp, Decoded& out)
{
    std::string size = bmp + ".size", raw = bmp + ".rgb";
    std::string identify = std::string(kIdentify) + " -format '%w %h' '" + bmp + "' > '" + size + "' 2>/dev/null";
    std::string convert = std::string(kConvert) + " '" + bmp + "' -depth 8 'rgb:" + raw + "' 2>/dev/null";
    bool ok = std::system(identify.c_str()) == 0 && std::system(convert.c_str()) == 0;
    out.sizeText = ReadAll(size);
    std::string bytes = ReadAll(raw);
    out.rgb.assign(bytes.begin(), bytes.end());
    std::remove(size.c_str());
    std::remove(raw.c_str());
    return ok;
}

class ImageMagickReadsBack : public ::testing::TestWithParam<uint32_t> {};

TEST_P(ImageMagickReadsBack, SameSizeAndPixels)
{
    if (!Installed(kConvert) || !Installed(kIdentify))
        GTEST_SKIP() << "ImageMagick is not installed";

    // 13 x 6 makes every depth pad its rows.
    const int width = 13, height = 6;
    CxImage image;
    ASSERT_TRUE(image.Create(width, height, GetParam()));
    for (uint32_t i = 0; i < image.ColourCount(); ++i)
        image.SetPaletteColour(i, RgbQuad{uint8_t(i * 5), uint8_t(i * 11), uint8_t(255 - i), 0});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (image.HasPalette()) {
                RgbQuad q = image.PaletteColour(uint32_t(3 * x + y) % image.ColourCount());
                image.SetPixelAt(x, y, RgbColour(q.red, q.green, q.blue));
            } else {
                image.SetPixelAt(x, y, RgbColour(uint8_t(19 * x), uint8_t(40 * y), uint8_t(x * y + 1)));
            }
        }

    std::string path = ::testing::TempDir() + "imagemagick_" + std::to_string(GetParam()) + ".bmp";
    ASSERT_TRUE(image.SaveFile(path.c_str(), CXIMAGE_FORMAT_BMP));
    Decoded decoded;
    bool ok = Decode(path, decoded);
    std::remove(path.c_str());
    ASSERT_TRUE(ok);
    EXPECT_EQ(decoded.sizeText, "13 6");
    ASSERT_EQ(decoded.rgb.size(), size_t(3 * width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            RgbQuad q = image.PixelAt(x, height - 1 - y); // decoded rows run from the top
            const uint8_t* p = &decoded.rgb[size_t(3 * (y * width + x))];
            EXPECT_EQ(p[0], q.red) << x << "," << y;
            EXPECT_EQ(p[1], q.green) << x << "," << y;
            EXPECT_EQ(p[2], q.blue) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Depths, ImageMagickReadsBack, ::testing::Values(24u, 8u, 4u, 1u));

} // namespace
