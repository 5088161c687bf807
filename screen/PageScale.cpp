#include "screen/PageScale.h"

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

int32_t ScaledCount(int32_t count, double scale)
{
    if (count <= 0)
        return count;
    const int32_t scaled = int32_t(std::lround(count * scale * scale));
    return scaled < 1 ? 1 : scaled;
}
