#include "textrecog/ScaledDigitMatch.h"

#include "pixels/PixelRows.h"
#include "textrecog/GlyphTemplates.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// A sample with at least this much ink is ink when finding the digits' extent
// and whether more digits follow.
constexpr double kInkSeen = 0.35;
// How far, in screen pixels, the digits' placement is searched around the one
// their extent suggests, and the step it is searched at.
constexpr double kPlaceSlack = 1.5;
constexpr double kPlaceStep = 0.125;
// The mean squared difference, in ink from 0 to 1, a glyph may show against
// its template drawn at the page's scale: room for a browser smoothing a
// little differently from the bilinear drawing modelled here.
constexpr double kMaxGlyphError = 0.03;
// A glyph whose second best template of another digit fits within this much
// of its best is ambiguous; so is a reading whose best other string, at any
// placement, fits within this factor of its own fit.
constexpr double kGlyphMargin = 0.01;
constexpr double kStringMargin = 2.0;
// No counter holds more digits.
constexpr int kMostDigits = 12;

struct Template {
    char character = '.';
    int32_t width = 0; // including the blank column each side
    std::vector<double> ink; // line rows x width, 0 or 1, bottom-aligned in the line
};

// The tallest templates of a set (one row shorter counts: a '1' may be),
// each drawn bottom-aligned in a line of the tallest height.
struct LineTemplates {
    std::vector<Template> templates;
    int32_t lineHeight = 0;

    explicit LineTemplates(int32_t setId)
    {
        std::vector<std::vector<std::vector<bool>>> glyphs;
        for (int i = 0, n = GlyphTemplateCount(setId); i < n; ++i) {
            glyphs.push_back(DecodeGlyph(i, setId));
            lineHeight = std::max(lineHeight, int32_t(glyphs.back().size()));
        }
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const auto& rows = glyphs[i];
            const char c = GlyphTemplateCharacter(int(i), setId);
            if (rows.empty() || int32_t(rows.size()) + 1 < lineHeight || c < '0' || c > '9')
                continue;
            Template t;
            t.character = c;
            t.width = int32_t(rows[0].size());
            t.ink.assign(size_t(lineHeight) * size_t(t.width), 0.0);
            const int32_t lift = lineHeight - int32_t(rows.size());
            for (size_t y = 0; y < rows.size(); ++y)
                for (size_t x = 0; x < rows[y].size() && x < size_t(t.width); ++x)
                    if (rows[y][x])
                        t.ink[(size_t(lift) + y) * size_t(t.width) + x] = 1.0;
            templates.push_back(std::move(t));
        }
    }
};

// The capture's ink (0 paper .. 1 ink) over a screen rectangle.
struct InkPicture {
    int32_t left = 0, top = 0, width = 0, height = 0;
    std::vector<double> ink;
    double At(int32_t x, int32_t y) const { return ink[size_t(y - top) * size_t(width) + size_t(x - left)]; }
};

bool ReadInk(const CxImage& capture, int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t inkColour,
             uint32_t paperColour, InkPicture& picture)
{
    PixelRows rows;
    if (!TopDownRows(capture, rows))
        return false;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, rows.width - 1);
    bottom = std::min(bottom, rows.height - 1);
    if (right < left || bottom < top)
        return false;
    const PixelBytes i(inkColour), p(paperColour);
    double span[3];
    int used = 0;
    for (int k = 0; k < 3; ++k) {
        span[k] = double(i.bgr[k]) - double(p.bgr[k]);
        used += span[k] != 0.0;
    }
    if (used == 0)
        return false;
    picture.left = left;
    picture.top = top;
    picture.width = right - left + 1;
    picture.height = bottom - top + 1;
    picture.ink.resize(size_t(picture.width) * size_t(picture.height));
    for (int32_t y = top; y <= bottom; ++y) {
        const uint8_t* row = rows.Row(y);
        for (int32_t x = left; x <= right; ++x) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k)
                if (span[k] != 0.0)
                    sum += (row[3 * x + k] - p.bgr[k]) / span[k];
            picture.ink[size_t(y - top) * size_t(picture.width) + size_t(x - left)] =
                std::clamp(sum / used, 0.0, 1.0);
        }
    }
    return true;
}

// One placement's reading: its digits, the squared differences over all
// the glyphs' pixels and their count, and whether a glyph was ambiguous.
struct Reading {
    std::string text;
    double error = 0.0;
    int64_t pixels = 0;
    bool ambiguous = false;
    double Mean() const { return pixels > 0 ? error / double(pixels) : std::numeric_limits<double>::infinity(); }
};

class Matcher {
public:
    Matcher(const InkPicture& picture, const std::vector<Template>& templates, int32_t lineHeight, double scale)
        : m_picture(picture), m_templates(templates), m_lineHeight(lineHeight), m_scale(scale)
    {
    }

    // Reads the digits whose line has its first page column's centre at
    // screen x0 and its top row's centre at screen y0; false when a glyph
    // fits no template.
    bool Read(double x0, double y0, Reading& reading) const
    {
        // Line rows (with a blank row above and below) each screen row shows.
        std::vector<int32_t> ys;
        std::vector<double> vs;
        for (int32_t y = m_picture.top; y < m_picture.top + m_picture.height; ++y) {
            const double v = (y - y0) / m_scale;
            if (v >= -1.0 && v <= m_lineHeight)
                ys.push_back(y), vs.push_back(v);
        }
        if (ys.empty())
            return false;
        int32_t page = 0; // the current glyph's left (blank) column
        for (int digits = 0; MoreInk(x0, page, ys); ++digits) {
            if (digits == kMostDigits)
                return false;
            double best = std::numeric_limits<double>::infinity(), second = best, bestSum = 0.0;
            int64_t bestPixels = 0;
            const Template* chosen = nullptr;
            for (const Template& t : m_templates) {
                int64_t pixels = 0;
                const double sum = Difference(t, x0, page, ys, vs, pixels);
                const double mean = pixels > 0 ? sum / double(pixels) : best;
                if (mean < best) {
                    if (!chosen || chosen->character != t.character)
                        second = best;
                    best = mean, bestSum = sum, bestPixels = pixels, chosen = &t;
                } else if (mean < second && chosen && chosen->character != t.character) {
                    second = mean;
                }
            }
            if (!chosen || best > kMaxGlyphError)
                return false;
            reading.ambiguous = reading.ambiguous || second - best < kGlyphMargin;
            reading.text += chosen->character;
            reading.error += bestSum;
            reading.pixels += bestPixels;
            page += chosen->width - 1; // neighbours share their blank column
        }
        return !reading.text.empty();
    }

private:
    // Whether ink lies right of the current glyph's left column.
    bool MoreInk(double x0, int32_t page, const std::vector<int32_t>& ys) const
    {
        const int32_t from = int32_t(std::ceil(x0 + (page + 0.75) * m_scale));
        for (int32_t x = std::max(from, m_picture.left); x < m_picture.left + m_picture.width; ++x)
            for (int32_t y : ys)
                if (m_picture.At(x, y) >= kInkSeen)
                    return true;
        return false;
    }

    // The squared differences between the capture and template t drawn with
    // its left column at line column `page`, over the screen pixels that
    // sample only the template's own columns.
    double Difference(const Template& t, double x0, int32_t page, const std::vector<int32_t>& ys,
                      const std::vector<double>& vs, int64_t& pixels) const
    {
        double sum = 0.0;
        const int32_t first = std::max(int32_t(std::ceil(x0 + page * m_scale)), m_picture.left);
        const int32_t last = std::min(int32_t(std::floor(x0 + (page + t.width - 1) * m_scale)),
                                      m_picture.left + m_picture.width - 1);
        for (int32_t x = first; x <= last; ++x) {
            const double u = std::clamp((x - x0) / m_scale - page, 0.0, double(t.width - 1));
            const int32_t c0 = std::min(int32_t(u), t.width - 1), c1 = std::min(c0 + 1, t.width - 1);
            const double fx = u - c0;
            for (size_t k = 0; k < ys.size(); ++k) {
                const double v = vs[k];
                const int32_t r0 = int32_t(std::floor(v));
                const double fy = v - r0;
                auto column = [&](int32_t r) {
                    if (r < 0 || r >= m_lineHeight)
                        return 0.0;
                    const double* row = &t.ink[size_t(r) * size_t(t.width)];
                    return row[c0] * (1 - fx) + row[c1] * fx;
                };
                const double predicted = column(r0) * (1 - fy) + column(r0 + 1) * fy;
                const double d = m_picture.At(x, ys[k]) - predicted;
                sum += d * d;
                ++pixels;
            }
        }
        return sum;
    }

    const InkPicture& m_picture;
    const std::vector<Template>& m_templates;
    int32_t m_lineHeight;
    double m_scale;
};

} // namespace

std::string MatchScaledDigits(const CxImage& capture, Point origin, const Rect& layout, double scale, uint32_t ink,
                              uint32_t paper, int32_t setId)
{
    if (!(scale > 0.0) || layout.Width() <= 0 || layout.Height() <= 0)
        return std::string();
    // The counters' templates are decoded once; any other set on each call.
    static const LineTemplates counterSet(kCounterGlyphSet);
    const LineTemplates otherSet(setId == kCounterGlyphSet ? 0 : setId);
    const LineTemplates& set = setId == kCounterGlyphSet ? counterSet : otherSet;
    if (set.templates.empty())
        return std::string();

    // The screen pixels of the layout rectangle, a little inside so that the
    // box's edge, smoothed into the page around it, is not taken for ink.
    InkPicture picture;
    if (!ReadInk(capture, int32_t(std::ceil(origin.x + layout.left * scale)),
                 int32_t(std::ceil(origin.y + layout.top * scale)),
                 int32_t(std::floor(origin.x + layout.right * scale)),
                 int32_t(std::floor(origin.y + layout.bottom * scale)), ink, paper, picture))
        return std::string();

    // The digits' extent: their first inked column and their baseline.
    int32_t firstColumn = -1, lastRow = -1;
    for (int32_t y = picture.top; y < picture.top + picture.height; ++y)
        for (int32_t x = picture.left; x < picture.left + picture.width; ++x)
            if (picture.At(x, y) >= kInkSeen) {
                firstColumn = firstColumn < 0 ? x : std::min(firstColumn, x);
                lastRow = std::max(lastRow, y);
            }
    if (firstColumn < 0)
        return std::string();

    // Every placement near the one the extent suggests: the first glyph's
    // ink starts one column after its blank one, the line's last row is
    // the baseline.
    const Matcher matcher(picture, set.templates, set.lineHeight, scale);
    const double x0 = firstColumn - scale, y0 = lastRow - (set.lineHeight - 1) * scale;
    const int steps = int(std::lround(kPlaceSlack / kPlaceStep));
    Reading best;
    std::vector<Reading> readings;
    for (int j = -steps; j <= steps; ++j)
        for (int i = -steps; i <= steps; ++i) {
            Reading r;
            if (matcher.Read(x0 + i * kPlaceStep, y0 + j * kPlaceStep, r))
                readings.push_back(std::move(r));
        }
    for (const Reading& r : readings)
        if (r.Mean() < best.Mean())
            best = r;
    if (best.text.empty() || best.ambiguous)
        return std::string();
    for (const Reading& r : readings)
        if (r.text != best.text && r.Mean() < best.Mean() * kStringMargin)
            return std::string();
    return best.text;
}
