#include "textrecog/GlyphTemplates.h"
#include "textrecog/RunList.h"

#include "screen/tests/PixelFixtures.h"

#include <gtest/gtest.h>

#include <string>

using namespace fixtures;

namespace {

TEST(GlyphTemplates, TableHoldsOneSetOf35DigitTemplates)
{
    EXPECT_EQ(sizeof glyphTemplates / sizeof glyphTemplates[0], 1763u);
    EXPECT_EQ(glyphTemplates[0], 2001);
    EXPECT_EQ(glyphTemplates[1], 2);
    EXPECT_EQ(glyphTemplates[2], 0);
    EXPECT_EQ(glyphTemplates[1762], 2000);

    GlyphSet set;
    ASSERT_TRUE(FindGlyphSet(kCounterGlyphSet, set));
    EXPECT_EQ(set.first, 3u);
    EXPECT_EQ(set.end, 1762u);
    EXPECT_FALSE(FindGlyphSet(2002, set));
    EXPECT_EQ(GlyphTemplateCount(), 35);
}

TEST(GlyphTemplates, EachTemplateDecodesToItsRowsAndCharacter)
{
    const std::string characters = "7105386249511" "759163804642" "7011298943";
    for (int n = 0; n < 35; ++n) {
        size_t rows = n < 13 ? 13 : (n < 25 ? 9 : 10);
        if (n == 1)
            rows = 12;
        std::vector<std::vector<bool>> glyph = DecodeGlyph(n);
        EXPECT_EQ(glyph.size(), rows) << "template " << n + 1;
        EXPECT_EQ(GlyphTemplateCharacter(n), characters[size_t(n)]) << "template " << n + 1;
        ASSERT_FALSE(glyph.empty());
        bool inked = false;
        for (const std::vector<bool>& row : glyph) {
            EXPECT_EQ(row.size(), glyph[0].size()) << "template " << n + 1; // rectangular
            EXPECT_FALSE(row.front()) << "template " << n + 1;           // blank column each side
            EXPECT_FALSE(row.back()) << "template " << n + 1;
            for (bool ink : row)
                inked |= ink;
        }
        EXPECT_TRUE(inked);
    }
    EXPECT_TRUE(DecodeGlyph(35).empty());
    EXPECT_TRUE(DecodeGlyph(-1).empty());
    EXPECT_TRUE(DecodeGlyph(0, 1999).empty());
}

TEST(GlyphTemplates, DecodedPictureGivesBackTheTemplatesRunList)
{
    // Template 3 ('0'): painting it and building its run list must reproduce the table.
    std::vector<std::vector<bool>> glyph = DecodeGlyph(2);
    CxImage picture = Solid(int32_t(glyph[0].size()), int32_t(glyph.size()), 0);
    for (size_t y = 0; y < glyph.size(); ++y)
        for (size_t x = 0; x < glyph[y].size(); ++x)
            if (glyph[y][x])
                Put(picture, int32_t(x), int32_t(y), RgbColour(255, 255, 255));
    std::vector<int32_t> runs = RunList(picture, 0);
    GlyphSet set;
    FindGlyphSet(kCounterGlyphSet, set);
    size_t start = set.first + 53 + 51; // after templates 1 and 2
    ASSERT_EQ(runs.size(), 71u);
    for (size_t i = 0; i + 1 < runs.size(); ++i)
        EXPECT_EQ(runs[i], glyphTemplates[start + i]) << i;
    EXPECT_EQ(runs.back(), -1);
    EXPECT_EQ(glyphTemplates[start + 70], -9999);
}

TEST(GlyphCharacter, EndValuesNameTheirCharacters)
{
    EXPECT_EQ(GlyphCharacter(-9999), '0');
    EXPECT_EQ(GlyphCharacter(-1), '1');
    EXPECT_EQ(GlyphCharacter(-9), '9');
    EXPECT_EQ(GlyphCharacter(-'A'), 'A');
}

TEST(RunList, RowsOfRunLengthsEndedByZero)
{
    const uint32_t ink = RgbColour(255, 255, 255), back = RgbColour(0, 0, 0);
    CxImage picture = Solid(3, 2, ink);
    Put(picture, 1, 0, back);
    Put(picture, 2, 0, back);
    EXPECT_EQ(RunList(picture, back), (std::vector<int32_t>{1, 2, 0, 3, 0, -1}));

    // Anything but the exact background colour is ink.
    Put(picture, 2, 1, RgbColour(0, 0, 1));
    Put(picture, 1, 1, back);
    EXPECT_EQ(RunList(picture, back), (std::vector<int32_t>{1, 2, 0, 1, 1, 1, 0, -1}));
    EXPECT_EQ(RunListText({1, 2, 0, -1}), "1, 2, 0, -1");

    CxImage palette;
    palette.Create(3, 2, 8);
    EXPECT_TRUE(RunList(palette, back).empty());
    EXPECT_TRUE(RunList(CxImage(), back).empty());
}

} // namespace
