#include "pixels/ImageChecksum.h"

#include "testsupport/PixelFixtures.h"

#include <gtest/gtest.h>

#include <vector>

using namespace fixtures;

namespace {

// The checksum worked out bit by bit, without a table: CRC-32's reflected
// polynomial, complemented after every byte, no final XOR.
uint32_t BitwiseChecksum(const std::vector<uint8_t>& bytes)
{
    uint32_t sum = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        uint32_t c = (sum ^ b) & 0xFF;
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ ((c & 1) ? 0xEDB88320u : 0u);
        sum = ~(c ^ (sum >> 8));
    }
    return sum;
}

TEST(ImageChecksum, CoversPixelBytesTopRowFirstWithoutPadding)
{
    // 3 x 2 pixels: rows of 9 bytes padded to 12.
    CxImage image;
    ASSERT_TRUE(image.Create(3, 2, 24));
    const uint8_t top[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const uint8_t bottom[9] = {0xF0, 0x0F, 0x55, 0xAA, 0, 0xFF, 0x80, 0x01, 0x7E};
    for (int i = 0; i < 12; ++i) {
        image.RowBits(1)[i] = i < 9 ? top[i] : 0xEE;
        image.RowBits(0)[i] = i < 9 ? bottom[i] : 0xDD;
    }
    std::vector<uint8_t> expected(top, top + 9);
    expected.insert(expected.end(), bottom, bottom + 9);

    uint32_t sum = 0;
    ASSERT_TRUE(ImageChecksum(image, sum));
    EXPECT_EQ(sum, BitwiseChecksum(expected));

    // Padding does not count; the order of the rows does.
    image.RowBits(0)[10] = 0x11;
    uint32_t again = 0;
    ImageChecksum(image, again);
    EXPECT_EQ(again, sum);
    std::swap(image.RowBits(0)[0], image.RowBits(1)[0]);
    ImageChecksum(image, again);
    EXPECT_NE(again, sum);
}

TEST(ImageChecksum, KnownValueOfASingleBlackPixel)
{
    // Three zero bytes worked by hand: after the first, sum = ~(T[0xFF] ^ 0x00FFFFFF).
    CxImage image = Solid(1, 1, 0);
    uint32_t sum = 0;
    ASSERT_TRUE(ImageChecksum(image, sum));
    EXPECT_EQ(sum, BitwiseChecksum({0, 0, 0}));
    EXPECT_EQ(BitwiseChecksum({0}), ~(0x2D02EF8Du ^ 0x00FFFFFFu));
}

TEST(ImageChecksum, ImagesWithoutTrueColourPixelsGiveFalse)
{
    CxImage empty, palette;
    palette.Create(2, 2, 4);
    for (const CxImage* image : {&empty, &palette}) {
        uint32_t sum = 42;
        EXPECT_FALSE(ImageChecksum(*image, sum));
        EXPECT_EQ(sum, 0xFFFFFFFFu);
    }
}

} // namespace
