#include "pixels/PageScale.h"

#include <cmath>

namespace {

constexpr int32_t kStandardDpi = 96;

} // namespace

double ScaleFromDpi(int32_t dpi)
{
    if (dpi <= 0)
        return 1.0;
    const double wanted = double(dpi) / kStandardDpi;
    double best = 1.0;
    for (double scale : kCommonScales) {
        if (std::fabs(scale - wanted) < std::fabs(best - wanted))
            best = scale;
    }
    return best;
}

int32_t ScaledOffset(int32_t offset, double scale) { return int32_t(std::lround(offset * scale)); }

Rect ScaledRect(Point origin, int32_t left, int32_t top, int32_t right, int32_t bottom, double scale)
{
    // Edge `right` covers page pixels up to right + 1; the scaled rectangle
    // ends on the pixel before that boundary's scaled place.
    return Rect{origin.x + ScaledOffset(left, scale), origin.y + ScaledOffset(top, scale),
                origin.x + ScaledOffset(right + 1, scale) - 1, origin.y + ScaledOffset(bottom + 1, scale) - 1};
}

namespace {

// The first and last screen pixel, from the origin's, wholly inside page
// pixels first..last (from the origin's page pixel) at `scale`. The centre
// of the origin's page pixel lies within the origin's screen pixel, and a
// smooth anchor is placed only to within a pixel either side of that: so
// between one pixel left of the origin's left edge and two right of it. A
// page pixel p then starts at most at 2 + (p - 0.5) * scale and ends at
// least at (p + 0.5) * scale - 1 from that edge.
void InnerSpan(int32_t first, int32_t last, double scale, int32_t& from, int32_t& to)
{
    constexpr double kPlaceSlack = 1.0;
    from = int32_t(std::ceil(1.0 + kPlaceSlack + (first - 0.5) * scale));
    to = int32_t(std::floor((last + 0.5) * scale - kPlaceSlack)) - 1;
}

} // namespace

Rect InnerScaledRect(Point origin, int32_t left, int32_t top, int32_t right, int32_t bottom, double scale)
{
    if (scale == 1.0)
        return ScaledRect(origin, left, top, right, bottom, scale);
    Rect r;
    InnerSpan(left, right, scale, r.left, r.right);
    InnerSpan(top, bottom, scale, r.top, r.bottom);
    return Rect{origin.x + r.left, origin.y + r.top, origin.x + r.right, origin.y + r.bottom};
}

int32_t ScaledCount(int32_t count, double scale)
{
    if (count <= 0)
        return count;
    const int32_t scaled = int32_t(std::lround(count * scale * scale));
    return scaled < 1 ? 1 : scaled;
}
