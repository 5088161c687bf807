#include "textrecog/TextRecog.h"

#include "platform/SimDesktop.h"
#include "textrecog/GlyphMatch.h"
#include "testsupport/GlyphPainter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace fixtures;

namespace {

const uint32_t kWhite = RgbColour(255, 255, 255);
const uint32_t kBlack = 0;

// Template indexes of the 10-row digits 4, 0, 2, 1, 3 and of the 13-row 7, 0, 5.
const std::vector<int> k40213 = {33, 26, 29, 27, 34};
const std::vector<int> k705 = {0, 2, 3};

std::vector<int32_t> TemplateRuns(int index)
{
    GlyphSet set;
    FindGlyphSet(kCounterGlyphSet, set);
    size_t i = set.first;
    for (int n = 0; n < index; ++n) {
        while (glyphTemplates[i] >= 0)
            ++i;
        ++i;
    }
    std::vector<int32_t> runs;
    while (glyphTemplates[i] >= 0)
        runs.push_back(glyphTemplates[i++]);
    runs.push_back(-1);
    return runs;
}

class TextRecogTest : public ::testing::Test {
protected:
    void SetUp() override { recog.Init(0, 100, 200, kCounterGlyphSet); }
    std::string Read(const Rect& r, int tolerance = 25, bool trim = true)
    {
        return recog.ReadText(r.left, r.top, r.right, r.bottom, kWhite, kBlack, false, tolerance, 1, trim);
    }
    TextRecog recog;
};

TEST(MatchGlyph, EveryTemplateReadsAsItsOwnCharacter)
{
    for (int n = 0; n < 35; ++n)
        EXPECT_EQ(MatchGlyph(TemplateRuns(n), kCounterGlyphSet), GlyphTemplateCharacter(n)) << "template " << n + 1;
}

TEST(MatchGlyph, RunLengthsMayDifferByOneAndTwoRunsByMore)
{
    struct Case {
        const char* name;
        std::vector<std::pair<size_t, int>> changes; // (position in template 1, added length)
        char expected;
    };
    const Case cases[] = {
        {"one run longer by 1", {{1, 1}}, '7'},
        {"every run of a row longer by 1", {{0, 1}, {1, 1}, {2, 1}}, '7'},
        {"two runs longer by 2", {{1, 2}, {9, 2}}, '7'},
        {"three runs longer by 2", {{1, 2}, {9, 2}, {14, 2}}, '.'},
        {"one run shorter by 2 and two more longer", {{5, -2}, {20, 3}, {30, 5}}, '.'},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> runs = TemplateRuns(0);
        for (auto [at, add] : c.changes) {
            ASSERT_GT(runs[at], 0) << c.name;
            runs[at] += add;
        }
        EXPECT_EQ(MatchGlyph(runs, kCounterGlyphSet), c.expected) << c.name;
    }
}

TEST(MatchGlyph, RowCountsAndRowShapesMustAgree)
{
    std::vector<int32_t> fourteenRows = TemplateRuns(0);
    fourteenRows.insert(fourteenRows.end() - 1, {3, 1, 5, 0});
    EXPECT_EQ(MatchGlyph(fourteenRows, kCounterGlyphSet), '.');

    std::vector<int32_t> twelveRows = TemplateRuns(0);
    twelveRows.erase(twelveRows.end() - 5, twelveRows.end() - 1);
    EXPECT_EQ(MatchGlyph(twelveRows, kCounterGlyphSet), '.');

    // One extra run in a row, with lengths close to the template's: still no match.
    std::vector<int32_t> extraRun = TemplateRuns(0);
    extraRun.insert(extraRun.begin() + 2, {0, 1}); // row 1 becomes 1 7 0 1 1 0
    extraRun[4] = 1;
    EXPECT_EQ(MatchGlyph(extraRun, kCounterGlyphSet), '.');
    std::vector<int32_t> fewerRuns = TemplateRuns(0);
    fewerRuns.erase(fewerRuns.begin() + 2); // row 1 becomes 1 7 0
    EXPECT_EQ(MatchGlyph(fewerRuns, kCounterGlyphSet), '.');

    EXPECT_EQ(MatchGlyph(TemplateRuns(0), 1999), '.');
    EXPECT_EQ(MatchGlyph({}, kCounterGlyphSet), '.');
    EXPECT_EQ(MatchGlyph({-1}, kCounterGlyphSet), '.');
}

TEST_F(TextRecogTest, ReadsANumberOfDigitsOneBlankColumnApart)
{
    CxImage capture = Solid(120, 40, kBlack);
    int32_t end = PaintNumber(capture, k40213, 20, 10, kWhite, kBlack);
    PaintNumber(capture, k705, 60, 22, RgbColour(235, 230, 240), kBlack); // within the tolerance of white
    ScopedCapture scope(capture);

    EXPECT_EQ(Read(Rect{10, 5, end + 3, 25}), "40213");
    EXPECT_EQ(TextRecog::ParseNumber(Read(Rect{10, 5, end + 3, 25})), 40213);
    EXPECT_EQ(Read(Rect{50, 20, 119, 39}), "705");
    EXPECT_EQ(Read(Rect{50, 20, 119, 39}, 10), ""); // nothing that near white
}

TEST_F(TextRecogTest, GlyphsCutByTheRectangleAreLeftOut)
{
    CxImage capture = Solid(120, 30, kBlack);
    // Columns: '4' 20-27, '0' 27-34, '2' 34-41, '1' 41-46, '3' 46-53 (blank columns shared).
    PaintNumber(capture, k40213, 20, 10, kWhite, kBlack);
    ScopedCapture scope(capture);

    EXPECT_EQ(Read(Rect{22, 5, 70, 25}), "0213") << "first glyph cut on the left";
    EXPECT_EQ(Read(Rect{10, 5, 44, 25}), "402") << "fourth glyph cut on the right ends the text";
    EXPECT_EQ(Read(Rect{0, 0, 19, 29}), "") << "no ink";
    EXPECT_EQ(Read(Rect{500, 500, 520, 520}), "") << "outside the capture";
    EXPECT_EQ(Read(Rect{30, 5, 20, 25}), "") << "inverted rectangle";
}

TEST_F(TextRecogTest, TrimKeepsOnlyTheInkedRows)
{
    CxImage capture = Solid(60, 40, kBlack);
    PaintNumber(capture, {12, 1}, 10, 10, kWhite, kBlack); // 13-row '1' and 12-row '1'
    ScopedCapture scope(capture);
    EXPECT_EQ(Read(Rect{5, 2, 40, 30}), "11");
    EXPECT_EQ(Read(Rect{5, 2, 40, 30}, 25, false), "..");
    EXPECT_EQ(Read(Rect{5, 10, 40, 22}, 25, false), "1.") << "only the first fills the rectangle's rows";
}

TEST_F(TextRecogTest, UnknownGlyphsReadAsDots)
{
    CxImage capture = Solid(80, 30, kBlack);
    int32_t x = PaintNumber(capture, {11}, 10, 5, kWhite, kBlack); // '1'
    Fill(capture, Rect{x + 1, 5, x + 4, 17}, kWhite);                // a block
    PaintNumber(capture, {10}, x + 6, 5, kWhite, kBlack);            // '5'
    ScopedCapture scope(capture);
    std::string text = Read(Rect{5, 0, 60, 25});
    EXPECT_EQ(text, "1.5");
    EXPECT_EQ(TextRecog::ParseNumber(text), 15);
}

TEST_F(TextRecogTest, GlyphScansFindBlankColumnsAroundInk)
{
    CxImage picture = Solid(12, 3, kBlack);
    Fill(picture, Rect{0, 0, 1, 2}, kWhite);  // touches the left edge
    Fill(picture, Rect{5, 1, 6, 1}, kWhite);
    Put(picture, 9, 2, RgbColour(254, 255, 255)); // not exactly the ink colour
    const Rect rect{0, 0, 11, 2};
    struct Case {
        const char* name;
        bool start;
        int32_t from, expected;
    };
    const Case cases[] = {
        {"start waits for a blank column first", true, 0, 4},
        {"start from a blank column", true, 3, 4},
        {"no ink after", true, 7, -1},
        {"end at the first blank column", false, 5, 7},
        {"end when already blank", false, 4, 4},
        {"end on ink to the edge", false, 0, 2},
        {"from beyond the width", false, 12, -1},
    };
    for (const Case& c : cases) {
        int32_t got = c.start ? recog.FindGlyphStart(picture, rect, c.from, kWhite)
                              : recog.FindGlyphEnd(picture, rect, c.from, kWhite);
        EXPECT_EQ(got, c.expected) << c.name;
    }
    // The rectangle's width bounds the scan.
    EXPECT_EQ(recog.FindGlyphStart(picture, Rect{0, 0, 4, 2}, 0, kWhite), -1);
    EXPECT_EQ(recog.FindGlyphStart(CxImage(), rect, 0, kWhite), -1);
}

TEST_F(TextRecogTest, RecogniseGlyphThresholdsFirstAndReadsPalettePictures)
{
    CxImage glyph = Solid(8, 10, RgbColour(20, 10, 30));
    PaintGlyph(glyph, 26, 0, 0, RgbColour(240, 250, 230), RgbColour(20, 10, 30)); // '0'
    EXPECT_EQ(recog.RecogniseGlyph(glyph, kWhite, kBlack, 25), '0');
    EXPECT_EQ(recog.RecogniseGlyph(glyph, kWhite, kBlack, 5), '.') << "no pixel near the text colour";
    EXPECT_EQ(recog.RecogniseGlyph(CxImage(), kWhite, kBlack, 25), '.');

    CxImage palette;
    ASSERT_TRUE(palette.Create(8, 10, 1));
    palette.SetPaletteColour(1, RgbQuad{255, 255, 255, 0});
    std::vector<std::vector<bool>> rows = DecodeGlyph(26);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 8; ++x)
            palette.SetPixelAt(x, 9 - y, rows[size_t(y)][size_t(x)] ? kWhite : kBlack);
    EXPECT_EQ(recog.RecogniseGlyph(palette, kWhite, kBlack, 25), '0');

    TextRecog noSet;
    noSet.Init(0, 0, 0, 1234);
    EXPECT_EQ(noSet.RecogniseGlyph(glyph, kWhite, kBlack, 25), '.');
}

// Before Init there is no template set: every glyph reads as '.', never as
// a digit matched against some stretch of the table.
TEST(TextRecogBeforeInit, RecognisesNothing)
{
    TextRecog fresh;
    for (int n = 0; n < GlyphTemplateCount(); ++n) {
        std::vector<std::vector<bool>> rows = DecodeGlyph(n);
        CxImage glyph = Solid(int32_t(rows[0].size()), int32_t(rows.size()), kBlack);
        PaintGlyph(glyph, n, 0, 0, kWhite, kBlack);
        EXPECT_EQ(fresh.RecogniseGlyph(glyph, kWhite, kBlack, 25), '.') << "template " << n + 1;
        EXPECT_EQ(MatchGlyph(TemplateRuns(n), fresh.TemplateSet()), '.') << "template " << n + 1;
    }
}

TEST_F(TextRecogTest, InitKeepsItsFields)
{
    recog.Init(77, -5, 9, kCounterGlyphSet);
    EXPECT_EQ(recog.Window(), 77u);
    EXPECT_EQ(recog.OriginX(), -5);
    EXPECT_EQ(recog.OriginY(), 9);
    EXPECT_EQ(recog.TemplateSet(), kCounterGlyphSet);
}

TEST_F(TextRecogTest, AnyGapStillEndsTheReading)
{
    CxImage capture = Solid(80, 20, kBlack);
    PaintNumber(capture, k40213, 5, 5, kWhite, kBlack);
    ScopedCapture scope(capture);
    for (int gap : {1, 0, -3, -1000})
        EXPECT_EQ(recog.ReadText(0, 0, 79, 19, kWhite, kBlack, false, 25, gap, true), "40213") << gap;
    // Gap 9 resumes inside the '2' (column 35), so the next glyph found is the '1'.
    EXPECT_EQ(recog.ReadText(0, 0, 79, 19, kWhite, kBlack, false, 25, 9, true), "41");
}

TEST(ParseNumber, DigitsOnlyWithALeadingMinus)
{
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {"", 0},       {"007", 7},        {"-12", -12},       {"1.2", 12},  {"1.5", 15},
        {"..", 0},     {"a-1", 1},        {"-", 0},           {"2147483647", 2147483647},
        {"4294967297", 1}, {"2147483648", INT32_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextRecog::ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

class GlyphDumpTest : public TextRecogTest {
protected:
    void SetUp() override
    {
        TextRecogTest::SetUp();
        m_folder = (std::filesystem::path(::testing::TempDir()) / "glyph_dump_test").string();
        std::filesystem::remove_all(m_folder);
        TextRecog::SetDumpFolder(m_folder);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_folder);
        TextRecog::SetDumpFolder(""); // back to the default
    }
    std::string m_folder;
};

TEST_F(GlyphDumpTest, UnrecognisedGlyphsAreSavedOnceEachWithATraceLine)
{
    CxImage capture = Solid(80, 20, kBlack);
    Fill(capture, Rect{10, 5, 13, 12}, kWhite); // a block, twice
    Fill(capture, Rect{20, 5, 23, 12}, kWhite);
    PaintNumber(capture, {26}, 30, 4, kWhite, kBlack);
    ScopedCapture scope(capture);

    EXPECT_EQ(recog.ReadText(0, 0, 79, 19, kWhite, kBlack, false, 25, 1, true), "..0");
    EXPECT_FALSE(std::filesystem::exists(m_folder)) << "nothing written without the flag";

    EXPECT_EQ(recog.ReadText(0, 0, 79, 19, kWhite, kBlack, true, 25, 1, true), "..0");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[1], "trace.txt");
    EXPECT_EQ(files[0].substr(files[0].size() - 4), ".bmp");

    std::ifstream trace(m_folder + "/trace.txt");
    std::string text((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
    // The 6 x 8 picture: a blank column, 4 inked, a blank column, on every row.
    std::string row = "1, 4, 1, 0, ";
    std::string runs;
    for (int i = 0; i < 8; ++i)
        runs += row;
    EXPECT_NE(text.find(runs + "-1"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

TEST(GlyphDumpFolder, DefaultsToAFolderBesideTheExecutable)
{
    SimDesktop desktop;
    ScopedPlatform platform(desktop);
    TextRecog::SetDumpFolder("");
    desktop.SetModuleFileName("C:\\Games\\Keelmate\\Keelmate.exe");
    EXPECT_EQ(TextRecog::DumpFolder(), "C:\\Games\\Keelmate\\glyphdump");
    desktop.SetModuleFileName("/opt/keelmate/keelmate");
    EXPECT_EQ(TextRecog::DumpFolder(), "/opt/keelmate/glyphdump");
    TextRecog::SetDumpFolder("elsewhere");
    EXPECT_EQ(TextRecog::DumpFolder(), "elsewhere");
    TextRecog::SetDumpFolder("");
}

} // namespace
