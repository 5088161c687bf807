#include "image/BmpFileReader.h"

#include "image/MemoryFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// An image whose every pixel (and colour table entry) differs, encoded as BMP.
CxImage Pattern(uint32_t bits)
{
    CxImage image;
    image.Create(7, 5, bits);
    for (uint32_t i = 0; i < image.ColourCount(); ++i)
        image.SetPaletteColour(i, RgbQuad{uint8_t(i * 3), uint8_t(255 - i), uint8_t(i * 7), 0});
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            if (bits == 24) {
                image.SetPixelAt(x, y, RgbColour(uint8_t(x * 30), uint8_t(y * 50), uint8_t(x * y)));
            } else {
                RgbQuad q = image.PaletteColour(uint32_t(x + 7 * y) % image.ColourCount());
                image.SetPixelAt(x, y, RgbColour(q.red, q.green, q.blue));
            }
        }
    return image;
}

std::vector<uint8_t> Encoded(CxImage& image)
{
    MemoryFile file;
    image.Encode(&file, CXIMAGE_FORMAT_BMP);
    return file.bytes;
}

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        b[at + k] = uint8_t(v >> (8 * k));
}

class ReadBack : public ::testing::TestWithParam<uint32_t> {};

TEST_P(ReadBack, WhatTheEncoderWritesReadsBackTheSame)
{
    CxImage image = Pattern(GetParam());
    std::vector<uint8_t> bytes = Encoded(image);
    CxImage back;
    ASSERT_TRUE(ReadBmpBytes(bytes.data(), bytes.size(), back));
    ASSERT_EQ(back.Width(), 7);
    ASSERT_EQ(back.Height(), 5);
    EXPECT_EQ(back.BitsPerPixel(), GetParam());
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(back.PixelAt(x, y), image.PixelAt(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Depths, ReadBack, ::testing::Values(1u, 4u, 8u, 24u));

TEST(ReadBmpBytes, TopDownRowsAreTurnedRightWayUp)
{
    CxImage image = Pattern(24);
    std::vector<uint8_t> bytes = Encoded(image);
    // Same picture stored top-down: negative height, rows in the other order.
    std::vector<uint8_t> flipped(bytes.begin(), bytes.begin() + 54);
    Put32(flipped, 22, uint32_t(-5));
    for (int row = 4; row >= 0; --row)
        flipped.insert(flipped.end(), bytes.begin() + 54 + row * 24, bytes.begin() + 54 + (row + 1) * 24);
    CxImage back;
    ASSERT_TRUE(ReadBmpBytes(flipped.data(), flipped.size(), back));
    EXPECT_EQ(back.Height(), 5);
    EXPECT_EQ(back.PixelAt(6, 4), image.PixelAt(6, 4));
    EXPECT_EQ(back.PixelAt(0, 0), image.PixelAt(0, 0));
}

TEST(ReadBmpBytes, ShortColourTableLeavesTheRestBlack)
{
    CxImage image = Pattern(8);
    std::vector<uint8_t> bytes = Encoded(image);
    // Declare only 4 colours and drop the rest of the table.
    Put32(bytes, 46, 4);
    bytes.erase(bytes.begin() + 54 + 16, bytes.begin() + 54 + 1024);
    Put32(bytes, 10, 54 + 16);
    CxImage back;
    ASSERT_TRUE(ReadBmpBytes(bytes.data(), bytes.size(), back));
    EXPECT_EQ(back.PaletteColour(3), image.PaletteColour(3));
    EXPECT_EQ(back.PaletteColour(4), RgbQuad{});
}

TEST(ReadBmpBytes, AnythingElseFailsAndLeavesNoImage)
{
    CxImage image = Pattern(24);
    const std::vector<uint8_t> good = Encoded(image);
    struct Case {
        const char* name;
        size_t at;      // byte changed, or the new length when truncating
        uint32_t value;
        bool truncate;
    };
    const Case cases[] = {
        {"not BM", 0, 'X', false},
        {"core header", 14, 12, false},
        {"compressed", 30, 1, false},
        {"32 bits", 28, 32, false},
        {"16 bits", 28, 16, false},
        {"zero width", 18, 0, false},
        {"negative width", 18, uint32_t(-7), false},
        {"zero height", 22, 0, false},
        {"two planes", 26, 2, false},
        {"pixels start past the end", 10, 0x7FFFFFF0u, false},
        {"huge height", 22, 0x7FFFFFFFu, false},
        {"last byte missing", good.size() - 1, 0, true},
        {"header cut", 40, 0, true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        if (c.truncate) {
            bytes.resize(c.at);
        } else if (c.at == 26 || c.at == 28) {
            bytes[c.at] = uint8_t(c.value);
            bytes[c.at + 1] = uint8_t(c.value >> 8);
        } else if (c.at == 0) {
            bytes[0] = uint8_t(c.value);
        } else {
            Put32(bytes, c.at, c.value);
        }
        CxImage out = Pattern(24); // a previous picture must not survive a failure
        EXPECT_FALSE(ReadBmpBytes(bytes.data(), bytes.size(), out)) << c.name;
        EXPECT_FALSE(out.IsValid()) << c.name;
    }
}

TEST(ReadBmpFile, ReadsAFileAndFailsOnAMissingOne)
{
    CxImage image = Pattern(4);
    std::string path = ::testing::TempDir() + "bmp_reader.bmp";
    ASSERT_TRUE(image.SaveFile(path.c_str(), CXIMAGE_FORMAT_BMP));
    CxImage back;
    EXPECT_TRUE(ReadBmpFile(path.c_str(), back));
    EXPECT_EQ(back.PixelAt(3, 2), image.PixelAt(3, 2));
    std::remove(path.c_str());
    EXPECT_FALSE(ReadBmpFile(path.c_str(), back));
    EXPECT_FALSE(back.IsValid());
    EXPECT_FALSE(ReadBmpFile(nullptr, back));
}

} // namespace
