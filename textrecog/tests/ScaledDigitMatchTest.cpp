#include "textrecog/ScaledDigitMatch.h"

#include "image/SmoothScale.h"
#include "testsupport/PixelFixtures.h"
#include "textrecog/GlyphTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace fixtures;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr int32_t kLineHeight = 13;

// The first tall template of each digit, as the game draws its counters.
int TallTemplate(char digit)
{
    for (int i = 0; i < GlyphTemplateCount(); ++i)
        if (GlyphTemplateCharacter(i) == digit && DecodeGlyph(i).size() + 1 >= size_t(kLineHeight))
            return i;
    return -1;
}

// Adds template `index`'s ink, times `weight`, to a grey 100 % picture with
// its left (blank) column at x and the line's top at y, bottom-aligned in
// the line; returns its width.
int32_t AddGlyph(std::vector<double>& grey, int32_t width, int index, int32_t x, int32_t y, double weight)
{
    const auto rows = DecodeGlyph(index);
    const int32_t lift = kLineHeight - int32_t(rows.size());
    for (size_t j = 0; j < rows.size(); ++j)
        for (size_t i = 0; i < rows[j].size(); ++i)
            if (rows[j][i])
                grey[size_t(y + lift + int32_t(j)) * size_t(width) + size_t(x + int32_t(i))] += weight;
    return rows.empty() ? 0 : int32_t(rows[0].size());
}

// A black 100 % box of 100 x 25 pixels with white digits drawn from x on,
// neighbours sharing their blank column.
class CounterBox {
public:
    static constexpr int32_t kWidth = 100, kHeight = 25;

    CounterBox() : m_grey(size_t(kWidth) * kHeight, 0.0) {}

    CounterBox& Digits(const std::string& digits, int32_t x)
    {
        for (char c : digits)
            x += AddGlyph(m_grey, kWidth, TallTemplate(c), x, 6, 1.0) - 1;
        return *this;
    }
    // Two digits blended half and half into one glyph.
    CounterBox& Blend(char a, char b, int32_t x)
    {
        AddGlyph(m_grey, kWidth, TallTemplate(a), x, 6, 0.5);
        AddGlyph(m_grey, kWidth, TallTemplate(b), x, 6, 0.5);
        return *this;
    }
    CounterBox& Block(int32_t left, int32_t top, int32_t right, int32_t bottom)
    {
        for (int32_t y = top; y <= bottom; ++y)
            for (int32_t x = left; x <= right; ++x)
                m_grey[size_t(y) * kWidth + size_t(x)] = 1.0;
        return *this;
    }

    // The box drawn at `scale` as the browser smooths a page, read as the
    // counter: the box's page pixel (0, 0) is the origin, the layout the box
    // less its edge.
    std::string ReadAt(double scale) const
    {
        CxImage page = Solid(kWidth, kHeight, kBlack);
        for (int32_t y = 0; y < kHeight; ++y)
            for (int32_t x = 0; x < kWidth; ++x) {
                const auto v = uint8_t(std::lround(255.0 * std::min(m_grey[size_t(y) * kWidth + size_t(x)], 1.0)));
                Put(page, x, y, RgbColour(v, v, v));
            }
        CxImage scaled;
        if (!ScaleSmooth(page, scale, scaled))
            return "scaling failed";
        const double centre = 0.5 * scale - 0.5; // where page pixel 0's centre lands
        const Point origin{int32_t(std::lround(centre)), int32_t(std::lround(centre))};
        return MatchScaledDigits(scaled, origin, Rect{1, 1, kWidth - 2, kHeight - 2}, scale, kWhite, kBlack,
                                 kCounterGlyphSet);
    }

private:
    std::vector<double> m_grey;
};

} // namespace

// The zoom steps next to 100 % and the larger scales read every digit,
// whatever the number's place in its box.
TEST(ScaledDigitMatch, ReadsTheDigitsAtEveryScale)
{
    for (double scale : {0.9, 1.1, 1.25, 1.5, 2.0})
        for (const char* digits : {"0", "5", "1725", "37392", "2147483647", "60814"})
            for (int32_t x : {4, 7, 12}) {
                SCOPED_TRACE("scale " + std::to_string(scale) + ", " + digits + " at " + std::to_string(x));
                EXPECT_EQ(CounterBox().Digits(digits, x).ReadAt(scale), digits);
            }
}

// What is no number, or could be two, reads as nothing: an empty box, a
// block of ink, a glyph halfway between 3 and 8 among good digits.
TEST(ScaledDigitMatch, NoDigitOrAnAmbiguousOneReadsNothing)
{
    for (double scale : {0.9, 1.1, 1.5}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        EXPECT_EQ(CounterBox().ReadAt(scale), "");
        EXPECT_EQ(CounterBox().Block(30, 8, 40, 16).ReadAt(scale), "");
        // "17" from column 10: the 1 is 6 columns wide, the 7 9, sharing one.
        EXPECT_EQ(CounterBox().Digits("17", 10).Blend('3', '8', 23).ReadAt(scale), "");
    }
}
