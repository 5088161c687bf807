#include "screen/ScaledTemplate.h"

#include "screen/PixelRows.h"
#include "screen/WindowCapture.h"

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

// Calls visit(pixel, u, v) for every pixel of the candidate at `start`
// whose exact sample (u, v) of the template drawn at the phases lies inside
// the template, the rim included where the phase keeps it inside, until
// visit returns false.
template <typename Visit>
void ForEachDrawnPixel(const ScaledTemplate& templ, const PixelRows& source, const uint8_t* start, ptrdiff_t step,
                       double ex, double ey, Visit visit)
{
    const double s = templ.scale;
    for (int32_t dy = 0; dy < templ.height; ++dy) {
        const double v = (dy + 0.5 + ey) / s - 0.5;
        if (v < 0.0 || v > source.height - 1)
            continue;
        const uint8_t* line = start + dy * step;
        for (int32_t dx = 0; dx < templ.width; ++dx) {
            const double u = (dx + 0.5 + ex) / s - 0.5;
            if (u >= 0.0 && u <= source.width - 1 && !visit(line + 3 * ptrdiff_t(dx), u, v))
                return;
        }
    }
}

// Checks the candidate at `start` against the template drawn exactly at
// every corner phase; the phases (in screen pixels) of the first drawing it
// matches, failing at most `allowed` pixels.
bool MatchesExactly(const ScaledTemplate& templ, const PixelRows& source, const uint8_t* start, ptrdiff_t step,
                    int tolerance, int32_t allowed, double& phaseX, double& phaseY)
{
    for (double ey : templ.phases) {
        for (double ex : templ.phases) {
            int32_t failures = 0;
            ForEachDrawnPixel(templ, source, start, step, ex, ey, [&](const uint8_t* pixel, double u, double v) {
                bool near = true;
                for (int k = 0; k < 3 && near; ++k)
                    near = std::fabs(pixel[k] - Blend(source, u, v, k)) <= tolerance + kRoundingSlack;
                return near || ++failures <= allowed;
            });
            if (failures <= allowed) {
                phaseX = ex;
                phaseY = ey;
                return true;
            }
        }
    }
    return false;
}

// The summed colour difference between the candidate at `start` and the
// template drawn exactly at the phases.
double DrawingError(const ScaledTemplate& templ, const PixelRows& source, const uint8_t* start, ptrdiff_t step,
                    double ex, double ey)
{
    double error = 0;
    ForEachDrawnPixel(templ, source, start, step, ex, ey, [&](const uint8_t* pixel, double u, double v) {
        for (int k = 0; k < 3; ++k)
            error += std::fabs(pixel[k] - Blend(source, u, v, k));
        return true;
    });
    return error;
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
    for (int32_t y = 0; y <= lastY; ++y) {
        const uint8_t* line = rows.Row(top + y) + 3 * ptrdiff_t(left);
        for (int32_t x = 0; x <= lastX; ++x) {
            const uint8_t* start = line + 3 * ptrdiff_t(x);
            int32_t failures = 0;
            size_t i = 0;
            for (; i < count; ++i) {
                if (!InRange(start + offsets[i], templ.checks[i], tolerance) && ++failures > allowed)
                    break;
            }
            double phaseX = 0, phaseY = 0;
            if (i == count && MatchesExactly(templ, source, start, rows.step, tolerance, allowed, phaseX, phaseY)) {
                // A smooth picture also fits a pixel or so beside its place:
                // the drawing closest to the screen nearby is the one taken.
                const int32_t reach = int32_t(std::ceil(templ.scale));
                int32_t bestX = x, bestY = y;
                double best = DrawingError(templ, source, start, rows.step, phaseX, phaseY);
                for (int32_t ny = y; ny <= std::min(lastY, y + reach); ++ny) {
                    for (int32_t nx = std::max(0, x - reach); nx <= std::min(lastX, x + reach); ++nx) {
                        const uint8_t* near = rows.Row(top + ny) + 3 * ptrdiff_t(left + nx);
                        for (double ey : templ.phases) {
                            for (double ex : templ.phases) {
                                const double error = DrawingError(templ, source, near, rows.step, ex, ey);
                                if (error < best) {
                                    best = error;
                                    bestX = nx;
                                    bestY = ny;
                                    phaseX = ex;
                                    phaseY = ey;
                                }
                            }
                        }
                    }
                }
                found = Point{region.left + bestX + int32_t(std::lround(centreX - phaseX)),
                              region.top + bestY + int32_t(std::lround(centreY - phaseY))};
                return true;
            }
        }
    }
    return false;
}
