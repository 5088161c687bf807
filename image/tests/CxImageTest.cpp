#include "image/CxFile.h"
#include "image/CxImage.h"
#include "image/MemoryFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

struct CreateCase {
    uint32_t width, height, requestedBits;
    uint32_t bits, stride, colours, imageSize, fileSize, pixelOffset;
};

class CreateTable : public ::testing::TestWithParam<CreateCase> {};

TEST_P(CreateTable, HeaderStrideAndBmpLayout)
{
    const CreateCase& c = GetParam();
    CxImage image;
    ASSERT_NE(image.Create(c.width, c.height, c.requestedBits), nullptr);
    EXPECT_EQ(image.BitsPerPixel(), c.bits);
    EXPECT_EQ(image.RowStride(), c.stride);
    EXPECT_EQ(image.ColourCount(), c.colours);
    EXPECT_EQ(image.HasPalette(), c.colours != 0);
    EXPECT_EQ(image.Header().sizeImage, c.imageSize);
    EXPECT_EQ(image.Header().xPelsPerMeter, 3780);
    EXPECT_EQ(image.Header().planes, 1);

    MemoryFile file;
    ASSERT_TRUE(image.Encode(&file, CXIMAGE_FORMAT_BMP));
    ASSERT_EQ(file.bytes.size(), c.fileSize);
    EXPECT_EQ(file.bytes[0], 'B');
    EXPECT_EQ(file.bytes[1], 'M');
    EXPECT_EQ(U32(file.bytes, 2), c.fileSize);
    EXPECT_EQ(U32(file.bytes, 6), 0u);
    EXPECT_EQ(U32(file.bytes, 10), c.pixelOffset);
    EXPECT_EQ(U32(file.bytes, 14), 40u);
    EXPECT_EQ(U32(file.bytes, 14 + 20), c.imageSize);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CreateTable,
                         ::testing::Values(CreateCase{5, 3, 24, 24, 16, 0, 48, 102, 54},
                                           CreateCase{3, 2, 1, 1, 4, 2, 8, 70, 62},
                                           CreateCase{3, 2, 32, 24, 12, 0, 24, 78, 54},
                                           CreateCase{9, 1, 2, 4, 8, 16, 8, 126, 118},
                                           CreateCase{4, 4, 8, 8, 4, 256, 16, 1094, 1078}));

TEST(CxImage, CreateRejectsEmptyAndAbsurdSizes)
{
    CxImage image;
    EXPECT_EQ(image.Create(0, 5, 24), nullptr);
    EXPECT_STREQ(image.LastError(), "CxImage::Create : width and height must be greater than zero");
    EXPECT_FALSE(image.IsValid());
    EXPECT_EQ(image.Create(0x80000000u, 0x80000000u, 24), nullptr);
    EXPECT_STREQ(image.LastError(), "CxImage::Create can't allocate memory");
    EXPECT_EQ(image.Create(uint32_t(-5), 3, 24), nullptr);

    // A failed re-creation leaves an empty image, not the old sizes without a block.
    ASSERT_TRUE(image.Create(4, 4, 24));
    EXPECT_EQ(image.Create(4, 0, 24), nullptr);
    EXPECT_EQ(image.Width(), 0);
    EXPECT_EQ(image.Height(), 0);
    EXPECT_EQ(image.RowStride(), 0u);
}

TEST(CxImage, PixelsAreBottomUpBgrAndOutsideReadsPixelZero)
{
    CxImage image;
    ASSERT_TRUE(image.Create(4, 3, 24));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            image.SetPixelAt(x, y, RgbColour(uint8_t(10 * x), uint8_t(20 * y), 7));
    const uint8_t* row2 = image.RowBits(2);
    ASSERT_NE(row2, nullptr);
    EXPECT_EQ(row2[3 * 1 + 0], 7);  // blue
    EXPECT_EQ(row2[3 * 1 + 1], 40); // green
    EXPECT_EQ(row2[3 * 1 + 2], 10); // red
    EXPECT_EQ(image.RowBits(3), nullptr);

    RgbQuad corner = image.PixelAt(0, 0);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {4, 0}, {0, 3}})
        EXPECT_EQ(image.PixelAt(x, y), corner) << x << "," << y;
    image.SetPixelAt(-1, 0, 0xffffff); // ignored
    EXPECT_EQ(image.PixelAt(0, 0), corner);
}

TEST(CxImage, PaletteImagesTakeNearestColourFirstOnTie)
{
    CxImage image;
    ASSERT_TRUE(image.Create(10, 2, 1));
    image.SetPaletteColour(0, RgbQuad{0, 0, 0, 0});
    image.SetPaletteColour(1, RgbQuad{255, 255, 255, 0});
    image.SetPixelAt(9, 1, RgbColour(200, 200, 200));
    image.SetPixelAt(8, 1, RgbColour(20, 20, 20));
    EXPECT_EQ(image.PixelAt(9, 1).red, 255);
    EXPECT_EQ(image.PixelAt(8, 1).red, 0);
    EXPECT_EQ(image.RowBits(1)[1] & 0xC0, 0x40); // bits for x = 8, 9: MSB first

    CxImage nibbles;
    ASSERT_TRUE(nibbles.Create(3, 1, 4));
    nibbles.SetPaletteColour(2, RgbQuad{0, 0, 100, 0});
    nibbles.SetPaletteColour(3, RgbQuad{0, 0, 100, 0}); // same colour: the first entry wins
    nibbles.SetPixelAt(1, 0, RgbColour(100, 0, 0));
    EXPECT_EQ(nibbles.RowBits(0)[0] & 0x0F, 2);
    // The cache must not survive a change of the table.
    nibbles.SetPaletteColour(2, RgbQuad{0, 0, 0, 0});
    nibbles.SetPixelAt(2, 0, RgbColour(100, 0, 0));
    EXPECT_EQ(nibbles.RowBits(0)[1] >> 4, 3);
}

TEST(CxImage, EncodeFailuresLeaveTheirReason)
{
    CxImage image;
    MemoryFile file;
    EXPECT_FALSE(image.Encode(&file, 2));
    EXPECT_STREQ(image.LastError(), "Encode: Unknown format");
    EXPECT_FALSE(image.Encode(&file, CXIMAGE_FORMAT_BMP));
    EXPECT_STREQ(image.LastError(), "null image!!!");
    ASSERT_TRUE(image.Create(2, 2, 24));
    EXPECT_FALSE(image.Encode(nullptr, CXIMAGE_FORMAT_BMP));
    EXPECT_STREQ(image.LastError(), "null file handler");
    EXPECT_TRUE(file.bytes.empty());
}

TEST(CxImage, SaveFileToAnUnopenablePathKeepsLastError)
{
    CxImage image;
    ASSERT_TRUE(image.Create(2, 2, 24));
    EXPECT_FALSE(image.Encode(nullptr, 1));
    EXPECT_FALSE(image.SaveFile("no-such-folder/x/y.bmp", CXIMAGE_FORMAT_BMP));
    EXPECT_STREQ(image.LastError(), "null file handler");
}

TEST(CxImage, SaveFileWritesTheEncodedBytes)
{
    CxImage image;
    ASSERT_TRUE(image.Create(5, 3, 24));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.SetPixelAt(x, y, RgbColour(uint8_t(x * 50), uint8_t(y * 100), 9));
    std::string path = ::testing::TempDir() + "cximage_save.bmp";
    ASSERT_TRUE(image.SaveFile(path.c_str(), CXIMAGE_FORMAT_BMP));
    MemoryFile expected;
    ASSERT_TRUE(image.Encode(&expected, CXIMAGE_FORMAT_BMP));
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<uint8_t> actual(200);
    actual.resize(std::fread(actual.data(), 1, actual.size(), f));
    std::fclose(f);
    std::remove(path.c_str());
    EXPECT_EQ(actual, expected.bytes);
}

TEST(CxImage, CopiesAreDeepAndMovesTransfer)
{
    CxImage a;
    ASSERT_TRUE(a.Create(3, 3, 24));
    a.SetPixelAt(1, 1, RgbColour(1, 2, 3));
    CxImage b(a);
    b.SetPixelAt(1, 1, RgbColour(9, 9, 9));
    EXPECT_EQ(a.PixelAt(1, 1).red, 1);
    CxImage c(std::move(b));
    EXPECT_FALSE(b.IsValid());
    EXPECT_EQ(c.PixelAt(1, 1).red, 9);
}

} // namespace
