#include "textrecog/TextRecog.h"

#include "pixels/ColourSearch.h"
#include "pixels/PixelRows.h"
#include "pixels/WindowCapture.h"
#include "textrecog/GlyphMatch.h"
#include "textrecog/PageResample.h"
#include "textrecog/RunList.h"
#include "textrecog/ScaledDigitMatch.h"

#include <algorithm>
#include <map>

namespace {

// Whether column x of the picture holds a pixel of exactly the ink colour.
bool ColumnHasInk(const PixelRows& rows, int32_t x, const PixelBytes& ink)
{
    for (int32_t y = 0; y < rows.height; ++y) {
        const uint8_t* p = rows.Row(y) + 3 * ptrdiff_t(x);
        if (p[0] == ink.bgr[0] && p[1] == ink.bgr[1] && p[2] == ink.bgr[2])
            return true;
    }
    return false;
}

// Columns a scan may look at: the rectangle's width, never beyond the picture.
int32_t ScanWidth(const PixelRows& rows, const Rect& rect)
{
    return int32_t(std::clamp<int64_t>(rect.Width(), 0, rows.width));
}

// The first and last rows of columns s..e of the thresholded picture that
// hold the exact text colour.
bool InkedRows(const CxImage& picture, int32_t s, int32_t e, uint32_t textColour, int32_t& first, int32_t& last)
{
    Point top, bottom;
    Rect columns{s, 0, e + 1, picture.Height()};
    bool found = FindColour(picture, textColour, columns, 0, false, top) &&
                 FindColour(picture, textColour, columns, 0, true, bottom);
    first = top.y;
    last = bottom.y;
    return found;
}

} // namespace

void TextRecog::Init(WindowHandle window, int32_t originX, int32_t originY, int32_t templateSet)
{
    m_window = window;
    m_originX = originX;
    m_originY = originY;
    m_templateSet = templateSet;
}

int32_t TextRecog::FindGlyphStart(const CxImage& picture, const Rect& rect, int32_t from, uint32_t ink) const
{
    PixelRows rows;
    if (!TopDownRows(picture, rows))
        return -1;
    const PixelBytes inkBytes(ink);
    bool blankSeen = false;
    for (int32_t x = std::max(from, 0), width = ScanWidth(rows, rect); x < width; ++x) {
        bool inked = ColumnHasInk(rows, x, inkBytes);
        if (!blankSeen)
            blankSeen = !inked;
        else if (inked)
            return x - 1;
    }
    return -1;
}

int32_t TextRecog::FindGlyphEnd(const CxImage& picture, const Rect& rect, int32_t from, uint32_t ink) const
{
    PixelRows rows;
    if (!TopDownRows(picture, rows))
        return -1;
    const PixelBytes inkBytes(ink);
    for (int32_t x = std::max(from, 0), width = ScanWidth(rows, rect); x < width; ++x)
        if (!ColumnHasInk(rows, x, inkBytes))
            return x;
    return -1;
}

char TextRecog::RecogniseGlyph(const CxImage& glyph, uint32_t textColour, uint32_t backgroundColour,
                               int tolerance) const
{
    if (!glyph.IsValid())
        return '.';
    // Palette pictures are read through their colour table as 24-bit ones.
    CxImage picture = glyph.HasPalette() ? CopyRegion(glyph, Rect{0, 0, glyph.Width() - 1, glyph.Height() - 1})
                                         : glyph;
    if (!ThresholdImage(picture, textColour, backgroundColour, tolerance))
        return '.';
    return MatchGlyph(RunList(picture, backgroundColour), m_templateSet);
}

std::string TextRecog::ReadText(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t textColour,
                                uint32_t backgroundColour, bool dump, int tolerance, int gap, bool trim)
{
    return ReadTextIn(windowCapture, Rect{left, top, right, bottom}, textColour, backgroundColour, dump, tolerance,
                      gap, trim);
}

std::string TextRecog::ReadScaledText(const Rect& layout, double scale, uint32_t textColour,
                                      uint32_t backgroundColour, int tolerance, int gap, bool trim)
{
    const Point origin{m_originX, m_originY};
    if (scale == 1.0)
        return ReadText(origin.x + layout.left, origin.y + layout.top, origin.x + layout.right,
                        origin.y + layout.bottom, textColour, backgroundColour, false, tolerance, gap, trim);
    // Each placement the page may have is read; placements beside the
    // page's own blur the strokes into glyphs that are no digit, or none.
    std::map<std::string, int> votes;
    for (double shiftY : PlacementShifts())
        for (double shiftX : PlacementShifts()) {
            const CxImage picture = ResamplePageRect(windowCapture, origin, layout, scale, shiftX, shiftY,
                                                     textColour, backgroundColour);
            if (!picture.IsValid())
                return std::string();
            const std::string text = ReadTextIn(picture, Rect{0, 0, picture.Width() - 1, picture.Height() - 1},
                                                textColour, backgroundColour, false, tolerance, gap, trim);
            if (!text.empty() && text.find('.') == std::string::npos)
                ++votes[text];
        }
    // The reading most placements agree on; none, or a tie, is no reading.
    std::string best;
    int most = 0;
    bool tie = false;
    for (const auto& [text, count] : votes) {
        if (count > most) {
            best = text;
            most = count;
            tie = false;
        } else if (count == most) {
            tie = true;
        }
    }
    const std::string voted = tie ? std::string() : best;
    // The digits matched at the page's own resolution read where the vote
    // cannot (90 %, 110 %); where both read, they must agree.
    const std::string matched =
        MatchScaledDigits(windowCapture, origin, layout, scale, textColour, backgroundColour, m_templateSet);
    if (voted.empty() || matched.empty())
        return voted.empty() ? matched : voted;
    return voted == matched ? voted : std::string();
}

std::string TextRecog::ReadTextIn(const CxImage& source, const Rect& rect, uint32_t textColour,
                                  uint32_t backgroundColour, bool dump, int tolerance, int gap, bool trim)
{
    std::string text;
    CxImage picture = CopyRegion(source, rect);
    if (!picture.IsValid())
        return text;
    ThresholdImage(picture, textColour, backgroundColour, tolerance);

    int32_t x = 0;
    for (;;) {
        int32_t s = FindGlyphStart(picture, rect, x, textColour);
        int32_t e = s < 0 ? -1 : FindGlyphEnd(picture, rect, s + 1, textColour);
        if (e < 0)
            break;
        Rect glyphRect{rect.left + s, rect.top, rect.left + e, rect.bottom};
        int32_t firstRow, lastRow;
        if (trim && InkedRows(picture, s, e, textColour, firstRow, lastRow)) {
            glyphRect.top = rect.top + firstRow;
            glyphRect.bottom = rect.top + lastRow;
        }
        CxImage glyph = CopyRegion(source, glyphRect);
        char c = RecogniseGlyph(glyph, textColour, backgroundColour, tolerance);
        if (c == '.' && dump)
            DumpGlyph(glyph, textColour, backgroundColour, tolerance);
        text += c;
        // Always move past this glyph's start, whatever the gap, so a reading ends.
        x = int32_t(std::clamp<int64_t>(int64_t(e) + gap - 1, int64_t(s) + 1, INT32_MAX));
    }
    return text;
}

int32_t TextRecog::ParseNumber(const std::string& text)
{
    uint32_t value = 0;
    for (char c : text)
        if (c >= '0' && c <= '9')
            value = value * 10u + uint32_t(c - '0');
    if (!text.empty() && text[0] == '-')
        value = 0u - value;
    return int32_t(value);
}
