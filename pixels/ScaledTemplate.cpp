#include "pixels/ScaledTemplate.h"

#include "pixels/PixelRows.h"
#include "pixels/PixelVectors.h"
#include "pixels/WindowCapture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The renderer's fixed-point blend may round a level either way.
constexpr int kRoundingSlack = 1;

// The source positions along one axis that scaled pixel i may sample: its
// exact place (i + 0.5) / scale - 0.5 moved by up to half a screen pixel
// (0.5 / scale source pixels), since the template may sit anywhere between
// two screen pixels. The blend is linear between source pixels, so its
// extremes lie at the ends of that span or at the source pixels inside it.
// Empty when the span needs a pixel beyond the template.
std::vector<double> SamplePlaces(int32_t i, double scale, int32_t length)
{
    const double centre = (i + 0.5) / scale - 0.5;
    const double slack = 0.5 / scale;
    const double first = centre - slack, last = centre + slack;
    if (first < 0.0 || std::floor(last) + 1 > length - 1)
        return {};
    std::vector<double> places{first};
    for (double p = std::floor(first) + 1; p < last; p += 1)
        places.push_back(p);
    places.push_back(last);
    return places;
}

// Channel k of the bilinear blend of the source at (u, v).
double Blend(const PixelRows& rows, double u, double v, int k)
{
    const int32_t x = int32_t(std::floor(u)), y = int32_t(std::floor(v));
    const double fx = u - x, fy = v - y;
    const int32_t x1 = std::min(x + 1, rows.width - 1), y1 = std::min(y + 1, rows.height - 1);
    const double top = rows.Row(y)[3 * x + k] * (1 - fx) + rows.Row(y)[3 * x1 + k] * fx;
    const double bottom = rows.Row(y1)[3 * x + k] * (1 - fx) + rows.Row(y1)[3 * x1 + k] * fx;
    return top * (1 - fy) + bottom * fy;
}

int Spread(const ScaledTemplate::Check& c)
{
    return std::max({c.high[0] - c.low[0], c.high[1] - c.low[1], c.high[2] - c.low[2]});
}

int Distance(const ScaledTemplate::Check& a, const ScaledTemplate::Check& b)
{
    return std::max({std::abs(a.low[0] - b.low[0]), std::abs(a.low[1] - b.low[1]), std::abs(a.low[2] - b.low[2])});
}

// The pixel is within `tolerance` of the check's range in every channel.
bool InRange(const uint8_t* pixel, const ScaledTemplate::Check& c, int tolerance)
{
    for (int k = 0; k < 3; ++k) {
        if (pixel[k] + tolerance < c.low[k] || pixel[k] > c.high[k] + tolerance)
            return false;
    }
    return true;
}

// The check's range widened by the tolerance, for five pixels at a time.
ColourRangeOfFive WidenedRange(const ScaledTemplate::Check& c, int tolerance)
{
    uint8_t low[3], high[3];
    for (int k = 0; k < 3; ++k) {
        low[k] = uint8_t(std::max(0, c.low[k] - tolerance));
        high[k] = uint8_t(std::min(255, c.high[k] + tolerance));
    }
    return ColourRangeOfFive(low, high);
}

// The corner offsets (in screen pixels, -0.5 to below 0.5) a page drawn at
// `scale` gives a picture placed on a whole page pixel: multiples of 1 / q
// for the smallest q that makes scale * q whole (20 steps for others).
std::vector<double> CornerPhases(double scale)
{
    constexpr int kMostSteps = 20;
    int steps = kMostSteps;
    for (int q = 1; q <= kMostSteps; ++q) {
        if (std::fabs(scale * q - std::round(scale * q)) < 1e-6) {
            steps = q;
            break;
        }
    }
    std::vector<double> phases;
    for (int k = 0; k < steps; ++k) {
        double e = double(k) / steps;
        if (e >= 0.5)
            e -= 1.0;
        phases.push_back(e);
    }
    return phases;
}

// The sample places, in source pixels, of the scaled pixels first..last of
// a box of `length` whose corner sits `phase` screen pixels off: those
// whose samples lie inside the source.
struct AxisSamples {
    int32_t first = 0;
    std::vector<double> places;
};

AxisSamples SampleAxis(int32_t length, int32_t sourceLength, double scale, double phase)
{
    AxisSamples axis;
    for (int32_t i = 0; i < length; ++i) {
        const double place = (i + 0.5 + phase) / scale - 0.5;
        if (place < 0.0 || place > sourceLength - 1)
            continue;
        if (axis.places.empty())
            axis.first = i;
        axis.places.push_back(place);
    }
    return axis;
}

// The template drawn exactly with its corner at the phases, rounded to bytes.
ScaledTemplate::Drawing MakeDrawing(const ScaledTemplate& templ, const PixelRows& source, double ex, double ey)
{
    const AxisSamples columns = SampleAxis(templ.width, source.width, templ.scale, ex);
    const AxisSamples rows = SampleAxis(templ.height, source.height, templ.scale, ey);
    ScaledTemplate::Drawing drawing;
    drawing.left = columns.first;
    drawing.top = rows.first;
    drawing.width = int32_t(columns.places.size());
    drawing.height = int32_t(rows.places.size());
    drawing.bgr.reserve(size_t(3 * drawing.width * drawing.height));
    for (double v : rows.places)
        for (double u : columns.places)
            for (int k = 0; k < 3; ++k)
                drawing.bgr.push_back(uint8_t(std::lround(std::clamp(Blend(source, u, v, k), 0.0, 255.0))));
    return drawing;
}

// The drawing of a phase pair, made the first time it is asked for.
const ScaledTemplate::Drawing& DrawingAt(const ScaledTemplate& templ, const PixelRows& source, size_t pair)
{
    const size_t count = templ.phases.size();
    if (templ.drawings.size() != count * count)
        templ.drawings.resize(count * count);
    auto& drawing = templ.drawings[pair];
    if (!drawing)
        drawing = std::make_unique<const ScaledTemplate::Drawing>(
            MakeDrawing(templ, source, templ.phases[pair % count], templ.phases[pair / count]));
    return *drawing;
}

// The screen pixels of the candidate box at `start` that lie under the
// drawing, compared with it: how many differ by more than `limit` in some
// channel (counting stops past `allowed`), and the summed difference.
struct Comparison {
    int32_t failures = 0;
    int64_t difference = 0;
};

Comparison Compare(const ScaledTemplate::Drawing& drawing, const uint8_t* start, ptrdiff_t step, int limit,
                   int32_t allowed)
{
    Comparison result;
    const uint8_t* expected = drawing.bgr.data();
    for (int32_t j = 0; j < drawing.height; ++j) {
        const uint8_t* pixel = start + (drawing.top + j) * step + 3 * ptrdiff_t(drawing.left);
        for (int32_t i = 0; i < drawing.width; ++i, pixel += 3, expected += 3) {
            const int d0 = std::abs(pixel[0] - expected[0]);
            const int d1 = std::abs(pixel[1] - expected[1]);
            const int d2 = std::abs(pixel[2] - expected[2]);
            result.difference += d0 + d1 + d2;
            if (std::max({d0, d1, d2}) > limit && ++result.failures > allowed)
                return result;
        }
    }
    return result;
}

// Checks the candidate at `start` against the template drawn exactly at
// every phase pair; the first pair whose drawing it matches, failing at most
// `allowed` pixels, or -1.
int MatchingPhase(const ScaledTemplate& templ, const PixelRows& source, const uint8_t* start, ptrdiff_t step,
                  int tolerance, int32_t allowed)
{
    const size_t pairs = templ.phases.size() * templ.phases.size();
    for (size_t pair = 0; pair < pairs; ++pair) {
        if (Compare(DrawingAt(templ, source, pair), start, step, tolerance + kRoundingSlack, allowed).failures <=
            allowed)
            return int(pair);
    }
    return -1;
}

// The summed colour difference between the candidate at `start` and the
// template drawn exactly at the phase pair.
int64_t DrawingError(const ScaledTemplate& templ, const PixelRows& source, const uint8_t* start, ptrdiff_t step,
                     size_t pair)
{
    return Compare(DrawingAt(templ, source, pair), start, step, 255, 0).difference;
}

} // namespace

ScaledTemplate ScaleTemplate(const CxImage& templ, double scale, int tolerance)
{
    ScaledTemplate result;
    PixelRows source;
    if (tolerance < 0 || !(scale > 0.0) || !TopDownRows(templ, source))
        return result;
    result.width = std::max<int32_t>(1, int32_t(std::lround(source.width * scale)));
    result.height = std::max<int32_t>(1, int32_t(std::lround(source.height * scale)));
    for (int32_t y = 0; y < result.height; ++y) {
        const std::vector<double> rowsAt = SamplePlaces(y, scale, source.height);
        for (int32_t x = 0; x < result.width && !rowsAt.empty(); ++x) {
            const std::vector<double> columnsAt = SamplePlaces(x, scale, source.width);
            if (columnsAt.empty())
                continue;
            ScaledTemplate::Check check;
            check.dx = x;
            check.dy = y;
            bool tellsSomething = false;
            for (int k = 0; k < 3; ++k) {
                double low = 255, high = 0;
                for (double v : rowsAt)
                    for (double u : columnsAt) {
                        const double value = Blend(source, u, v, k);
                        low = std::min(low, value);
                        high = std::max(high, value);
                    }
                check.low[k] = uint8_t(std::max(0.0, std::floor(low) - kRoundingSlack));
                check.high[k] = uint8_t(std::min(255.0, std::ceil(high) + kRoundingSlack));
                tellsSomething |= check.low[k] > tolerance || check.high[k] + tolerance < 255;
            }
            if (tellsSomething)
                result.checks.push_back(check);
        }
    }
    result.source = templ;
    result.scale = scale;
    result.phases = CornerPhases(scale);
    // The steadiest pixel first, then the steady one least like it.
    auto& checks = result.checks;
    if (checks.size() > 2) {
        auto steadiest = std::min_element(checks.begin(), checks.end(), [](const auto& a, const auto& b) {
            return Spread(a) < Spread(b);
        });
        std::rotate(checks.begin(), steadiest, steadiest + 1);
        const int limit = std::max(Spread(checks[0]), tolerance);
        auto probe = checks.begin() + 1;
        for (auto it = checks.begin() + 1; it != checks.end(); ++it) {
            if (Spread(*it) <= limit && Distance(*it, checks[0]) > Distance(*probe, checks[0]))
                probe = it;
        }
        std::rotate(checks.begin() + 1, probe, probe + 1);
    }
    return result;
}

bool FindScaledTemplate(const ScaledTemplate& templ, const Rect& region, int tolerance, int32_t budget,
                        Point& found)
{
    tolerance = ClampTolerance(tolerance);
    if (!templ.IsValid() || tolerance < 0 || !windowCapture.IsValid())
        return false;
    if (region.Width() < templ.width || region.Height() < templ.height)
        return false;

    // Regions inside the capture are read in place; others are copied out,
    // black beyond the capture.
    PixelRows rows;
    CxImage copy;
    int32_t left = 0, top = 0;
    if (IsInside24BitImage(windowCapture, region)) {
        TopDownRows(windowCapture, rows);
        left = region.left;
        top = region.top;
    } else {
        copy = CaptureRegion(region);
        if (!TopDownRows(copy, rows))
            return false;
    }

    // Byte offsets of the checks from a candidate's top-left pixel.
    std::vector<ptrdiff_t> offsets;
    offsets.reserve(templ.checks.size());
    for (const ScaledTemplate::Check& c : templ.checks)
        offsets.push_back(c.dy * rows.step + 3 * ptrdiff_t(c.dx));
    const size_t count = offsets.size();
    const int32_t allowed = budget < 0 ? 0 : budget;

    PixelRows source;
    if (!TopDownRows(templ.source, source))
        return false;
    // Where the template's centre pixel lands from a corner at a phase.
    const double centreX = (source.width / 2 + 0.5) * templ.scale - 0.5;
    const double centreY = (source.height / 2 + 0.5) * templ.scale - 0.5;

    const int32_t lastX = int32_t(region.Width()) - templ.width;
    const int32_t lastY = int32_t(region.Height()) - templ.height;
    auto candidate = [&](int32_t x, int32_t y) { return rows.Row(top + y) + 3 * ptrdiff_t(left + x); };

    // Where the template was found last, if it still fits there as well.
    ScaledTemplate::LastFit& last = templ.last;
    if (last.known) {
        const int32_t x = last.corner.x - region.left, y = last.corner.y - region.top;
        if (x >= 0 && y >= 0 && x <= lastX && y <= lastY) {
            const Comparison again = Compare(DrawingAt(templ, source, last.phase), candidate(x, y), rows.step,
                                             tolerance + kRoundingSlack, allowed);
            if (again.failures <= allowed && again.difference <= last.difference) {
                found = last.found;
                return true;
            }
        }
    }

    // A candidate whose pixels pass the ranges is matched exactly; the first
    // that matches gives the answer.
    auto fits = [&](int32_t x, int32_t y) {
        const uint8_t* start = candidate(x, y);
        int32_t failures = 0;
        for (size_t i = 0; i < count; ++i) {
            if (!InRange(start + offsets[i], templ.checks[i], tolerance) && ++failures > allowed)
                return false;
        }
        const int phase = MatchingPhase(templ, source, start, rows.step, tolerance, allowed);
        if (phase < 0)
            return false;
        // A smooth picture also fits a pixel or so beside its place:
        // the drawing closest to the screen nearby is the one taken.
        const int32_t reach = int32_t(std::ceil(templ.scale));
        const size_t pairs = templ.phases.size() * templ.phases.size();
        int32_t bestX = x, bestY = y;
        size_t bestPair = size_t(phase);
        int64_t best = DrawingError(templ, source, start, rows.step, bestPair);
        for (int32_t ny = y; ny <= std::min(lastY, y + reach); ++ny) {
            for (int32_t nx = std::max(0, x - reach); nx <= std::min(lastX, x + reach); ++nx) {
                for (size_t pair = 0; pair < pairs; ++pair) {
                    const int64_t error = DrawingError(templ, source, candidate(nx, ny), rows.step, pair);
                    if (error < best) {
                        best = error;
                        bestX = nx;
                        bestY = ny;
                        bestPair = pair;
                    }
                }
            }
        }
        const double phaseX = templ.phases[bestPair % templ.phases.size()];
        const double phaseY = templ.phases[bestPair / templ.phases.size()];
        found = Point{region.left + bestX + int32_t(std::lround(centreX - phaseX)),
                      region.top + bestY + int32_t(std::lround(centreY - phaseY))};
        last = ScaledTemplate::LastFit{true, Point{region.left + bestX, region.top + bestY}, bestPair, best, found};
        return true;
    };

    // Where no check may fail, the first two (a steady pixel and the one least
    // like it) sift five candidates at a time.
    const ColourRangeOfFive firstRange = WidenedRange(templ.checks[0], tolerance);
    const ColourRangeOfFive probeRange = WidenedRange(templ.checks[count > 1 ? 1 : 0], tolerance);
    const ptrdiff_t probeOffset = offsets[count > 1 ? 1 : 0];
    const uint8_t* readableEnd = ReadableEnd(rows);
    for (int32_t y = 0; y <= lastY; ++y) {
        const uint8_t* line = candidate(0, y);
        int32_t x = 0;
        for (; allowed == 0 && x <= lastX && readableEnd - (line + 3 * x + std::max(offsets[0], probeOffset)) >= 16;
             x += kVectorPixels) {
            const int32_t left = lastX - x + 1;
            uint32_t inside = ~(firstRange.OutsideOfFive(line + 3 * x + offsets[0]) |
                                probeRange.OutsideOfFive(line + 3 * x + probeOffset)) &
                              FirstPixels(left < kVectorPixels ? left : kVectorPixels);
            for (int32_t i = 0; inside != 0; ++i, inside >>= 3)
                if ((inside & 1) && fits(x + i, y))
                    return true;
        }
        for (; x <= lastX; ++x)
            if (fits(x, y))
                return true;
    }
    return false;
}
