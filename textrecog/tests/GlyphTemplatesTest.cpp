#include "textrecog/GlyphTemplates.h"
#include "textrecog/RunList.h"

#include "testsupport/PixelFixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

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

// Only a set's header names it: numbers that stand elsewhere in the table
// (row ends, run lengths, characters, the end mark) find no set.
TEST(GlyphTemplates, NumbersInsideTheTableNameNoSet)
{
    for (int32_t id : {0, 1, 2, 7, 9, -1, -9999, 2000}) {
        GlyphSet set;
        EXPECT_FALSE(FindGlyphSet(id, set)) << id;
        EXPECT_EQ(GlyphTemplateCount(id), 0) << id;
        EXPECT_TRUE(DecodeGlyph(0, id).empty()) << id;
    }
}

// The whole table, typed out glyph by glyph as the game's counter digits were
// measured (end value, then the rows' run lengths), independently of the table
// in the code: a single wrong, missing or extra number fails here.
struct TypedGlyph {
    int32_t endValue;
    const char* rows; // run lengths, rows separated by '/'
};

// clang-format off
const TypedGlyph kTypedGlyphs[] = {
        {-7, "1 7 1 / 1 7 1 / 7 1 1 / 6 1 2 / 5 2 2 / 5 1 3 / 5 1 3 / 4 1 4 / 4 1 4 / 4 1 4 / 3 1 5 / 3 1 5 / 3 1 5"},
        {-1, "4 1 1 / 2 3 1 / 1 4 1 / 1 1 2 1 1 / 4 1 1 / 4 1 1 / 4 1 1 / 4 1 1 / 4 1 1 / 4 1 1 / 4 1 1 / 4 1 1"},
        {-9999, "3 2 3 / 2 4 2 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 2 4 2 / 3 2 3"},
        {-5, "2 5 2 / 2 5 2 / 9 / 1 1 7 / 1 5 3 / 1 6 2 / 1 1 4 1 2 / 7 1 1 / 7 1 1 / 6 1 2 / 1 1 4 1 2 / 1 6 2 / 2 3 4"},
        {-3, "3 2 3 / 2 4 2 / 1 1 4 1 1 / 1 1 4 1 1 / 5 2 1 / 4 2 2 / 4 2 2 / 6 1 1 / 6 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 6 1 / 3 2 3"},
        {-8, "2 3 3 / 1 6 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 2 4 2 / 2 4 2 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 6 1 / 2 3 3"},
        {-6, "3 3 2 / 2 5 1 / 1 1 4 1 1 / 1 1 6 / 1 1 2 2 2 / 1 6 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 2 4 2 / 3 2 3"},
        {-2, "3 4 2 / 2 6 1 / 2 1 4 1 1 / 1 2 4 1 1 / 7 1 1 / 7 1 1 / 6 1 2 / 5 2 2 / 4 2 3 / 3 1 5 / 2 2 5 / 2 6 1 / 1 7 1"},
        {-4, "6 1 3 / 5 2 3 / 5 2 3 / 4 3 3 / 3 1 2 1 3 / 3 1 2 1 3 / 2 1 3 1 3 / 1 1 4 1 3 / 1 8 1 / 1 8 1 / 6 1 3 / 6 1 3 / 6 1 3"},
        {-9, "3 2 3 / 1 5 2 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 1 4 1 1 / 1 6 1 / 2 2 2 1 1 / 6 1 1 / 1 1 4 1 1 / 1 5 2 / 2 3 3"},
        {-5, "2 6 1 / 2 6 1 / 2 1 6 / 2 1 6 / 1 5 3 / 1 7 1 / 1 2 3 2 1 / 7 1 1 / 7 1 1 / 7 1 1 / 1 2 3 2 1 / 1 6 2 / 2 4 3"},
        {-1, "5 1 1 / 4 2 1 / 3 3 1 / 1 5 1 / 1 2 2 1 1 / 5 1 1 / 5 1 1 / 5 1 1 / 5 1 1 / 5 1 1 / 5 1 1 / 5 1 1 / 5 1 1"},
        {-1, "5 1 1 / 4 2 1 / 2 4 1 / 1 5 1 / 1 2 1 2 1 / 1 1 2 2 1 / 4 2 1 / 4 2 1 / 4 2 1 / 4 2 1 / 4 2 1 / 4 2 1 / 4 2 1"},
        {-7, "1 5 1 / 5 1 1 / 4 1 2 / 3 2 2 / 3 1 3 / 3 1 3 / 2 1 4 / 2 1 4 / 2 1 4"},
        {-5, "2 4 1 / 2 1 4 / 2 1 4 / 1 4 2 / 1 1 3 1 1 / 5 1 1 / 5 1 1 / 1 1 3 1 1 / 2 3 2"},
        {-9, "2 3 2 / 1 1 3 1 1 / 1 1 3 1 1 / 1 1 3 1 1 / 1 1 3 1 1 / 2 4 1 / 5 1 1 / 1 1 3 1 1 / 2 3 2"},
        {-1, "4 1 1 / 2 3 1 / 1 4 1 / 1 1 2 1 1 / 4 1 1 / 4 1 1 / 4 1 1 / 4 1 1 / 4 1 1"},
        {-6, "2 3 2 / 5 1 1 / 1 1 5 / 1 4 2 / 1 1 3 1 1 / 1 1 3 1 1 / 1 1 3 1 1 / 5 1 1 / 2 3 2"},
        {-3, "2 3 2 / 1 1 3 1 1 / 5 1 1 / 3 2 2 / 5 1 1 / 5 1 1 / 5 1 1 / 1 1 3 1 1 / 2 3 2"},
        {-8, "2 3 2 / 1 2 2 1 1 / 1 1 3 1 1 / 1 2 2 1 1 / 2 3 2 / 1 1 3 1 1 / 1 1 3 1 1 / 1 1 3 1 1 / 2 3 2"},
        {-9999, "2 3 2 / 1 1 3 1 1 / 1 1 3 1 1 / 1 1 3 1 1 / 1 1 3 1 1 / 1 1 3 1 1 / 1 1 3 1 1 / 1 1 3 1 1 / 2 3 2"},
        {-4, "4 1 3 / 4 1 3 / 3 2 3 / 2 1 1 1 3 / 2 1 1 1 3 / 1 1 2 1 3 / 1 6 1 / 4 1 3 / 4 1 3"},
        {-6, "2 3 2 / 2 1 2 1 1 / 1 1 5 / 1 4 2 / 1 1 3 1 1 / 1 1 3 1 1 / 1 1 3 1 1 / 2 1 2 1 1 / 2 3 2"},
        {-4, "4 1 2 / 4 1 2 / 3 2 2 / 2 1 1 1 2 / 4 1 2 / 1 1 2 1 2 / 1 5 1 / 4 1 2 / 4 1 2"},
        {-2, "2 3 2 / 1 1 3 1 1 / 5 1 1 / 5 1 1 / 4 2 1 / 3 2 2 / 2 2 3 / 2 1 4 / 1 5 1"},
        {-7, "1 6 1 / 1 6 1 / 5 1 2 / 4 1 3 / 4 1 3 / 3 1 4 / 3 1 4 / 3 1 4 / 2 2 4 / 2 2 4"},
        {-9999, "2 3 3 / 1 5 2 / 1 2 2 2 1 / 1 1 3 2 1 / 1 1 3 2 1 / 1 1 3 2 1 / 1 1 3 2 1 / 1 2 2 2 1 / 1 5 2 / 2 3 3"},
        {-1, "3 2 1 / 2 3 1 / 1 4 1 / 3 2 1 / 3 2 1 / 3 2 1 / 3 2 1 / 3 2 1 / 3 2 1 / 3 2 1"},
        {-1, "4 1 1 / 3 2 1 / 1 4 1 / 1 1 2 1 1 / 4 1 1 / 4 1 1 / 4 1 1 / 4 1 1 / 4 1 1 / 4 1 1"},
        {-2, "2 3 3 / 1 5 2 / 1 1 3 2 1 / 1 1 3 1 2 / 5 1 2 / 4 1 3 / 3 1 4 / 2 1 5 / 1 6 1 / 1 6 1"},
        {-9, "2 3 3 / 1 5 2 / 1 1 3 1 2 / 1 1 3 2 1 / 1 6 1 / 2 5 1 / 5 2 1 / 1 1 3 1 2 / 1 5 2 / 2 3 3"},
        {-8, "2 4 2 / 1 5 2 / 1 2 2 2 1 / 1 2 2 2 1 / 2 4 2 / 2 4 2 / 1 1 3 2 1 / 1 1 3 2 1 / 1 6 1 / 2 4 2"},
        {-9, "2 3 3 / 1 5 2 / 1 2 2 2 1 / 1 2 2 2 1 / 1 6 1 / 2 3 1 1 1 / 6 1 1 / 1 2 2 2 1 / 2 4 2 / 2 3 3"},
        {-4, "5 1 2 / 4 2 2 / 3 3 2 / 2 2 1 1 2 / 2 1 2 1 2 / 1 1 3 1 2 / 1 6 1 / 1 6 1 / 5 1 2 / 5 1 2"},
        {-3, "2 3 3 / 1 5 2 / 1 1 3 1 2 / 5 1 2 / 3 2 3 / 5 1 2 / 1 1 3 2 1 / 1 2 2 2 1 / 1 5 2 / 2 3 3"},
};
// clang-format on

std::vector<int32_t> TypedTable()
{
    std::vector<int32_t> table = {2001, 2, 0};
    for (const TypedGlyph& glyph : kTypedGlyphs) {
        std::istringstream in(glyph.rows);
        std::string word;
        while (in >> word) {
            if (word == "/")
                table.push_back(0);
            else
                table.push_back(std::stoi(word));
        }
        table.push_back(0);
        table.push_back(glyph.endValue);
    }
    table.push_back(2000);
    return table;
}

TEST(GlyphTemplates, TableEqualsTheTypedGlyphs)
{
    const std::vector<int32_t> typed = TypedTable();
    ASSERT_EQ(typed.size(), kGlyphTemplateValues);
    for (size_t i = 0; i < typed.size(); ++i)
        ASSERT_EQ(glyphTemplates[i], typed[i]) << "value " << i;
}

TEST(GlyphTemplates, ChecksumAndSpotValues)
{
    // A rolling checksum (h = 31 h + value, 32 bits) and the plain sum of
    // all 1763 values, worked out by hand from the typed glyphs.
    uint32_t rolling = 0;
    int64_t sum = 0;
    for (int32_t value : glyphTemplates) {
        rolling = rolling * 31u + uint32_t(value);
        sum += value;
    }
    EXPECT_EQ(rolling, 2714974389u);
    EXPECT_EQ(sum, -23257);

    // A spread of single entries: (index, value).
    const std::pair<size_t, int32_t> spots[] = {
        {0, 2001}, {1, 2}, {2, 0}, {3, 1}, {4, 7}, {6, 0}, {11, 7}, {55, -7}, {56, 4},
        {106, -1}, {107, 3}, {177, -9999}, {178, 2}, {1761, -3}, {1762, 2000},
    };
    for (auto [index, value] : spots)
        EXPECT_EQ(glyphTemplates[index], value) << "value " << index;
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
