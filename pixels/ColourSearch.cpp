#include "pixels/ColourSearch.h"

#include "pixels/PixelRows.h"
#include "pixels/PixelVectors.h"
#include "pixels/WindowCapture.h"

#include <algorithm>
#include <climits>

int CountColour(uint32_t colour, const Rect& region, int tolerance)
{
    PixelRows rows;
    tolerance = ClampTolerance(tolerance);
    if (tolerance < 0 || region.Width() <= 0 || region.Height() <= 0 || !TopDownRows(windowCapture, rows))
        return 0;
    const PixelBytes reference(colour);

    int64_t x0 = std::max<int64_t>(region.left, 0), x1 = std::min<int64_t>(region.right, rows.width - 1);
    int64_t y0 = std::max<int64_t>(region.top, 0), y1 = std::min<int64_t>(region.bottom, rows.height - 1);
    int64_t count = 0, inside = 0;
    if (x0 <= x1 && y0 <= y1) {
        const int32_t span = int32_t(x1 - x0 + 1);
        inside = int64_t(span) * (y1 - y0 + 1);
        const OneColour colourRow(reference.bgr);
        const FarPixelTest test(tolerance, ReadableEnd(rows));
        for (int64_t y = y0; y <= y1; ++y)
            count += span - test.CountFar(rows.Row(int32_t(y)) + 3 * x0, colourRow, span);
    }
    // The rest of the region lies beyond the capture and reads as black.
    static const uint8_t black[3] = {0, 0, 0};
    if (PixelNear(black, reference.bgr, tolerance)) {
        // Both sides reach 2^32 for a rectangle over the whole coordinate
        // range, so the product saturates rather than overflow.
        const int64_t width = region.Width(), height = region.Height();
        const int64_t area = width > INT64_MAX / height ? INT64_MAX : width * height;
        count += area - inside;
    }
    return int(std::min<int64_t>(count, INT_MAX));
}

bool FindColour(const CxImage& image, uint32_t colour, const Rect& range, int requestedTolerance, bool fromBottom,
                Point& found)
{
    PixelRows rows;
    if (!TopDownRows(image, rows))
        return false;
    // Right and bottom are exclusive here. Bounds are limited to the image;
    // a negative start is taken as the image's edge.
    int32_t x1 = std::clamp(range.left, 0, rows.width), x2 = std::clamp(range.right, 0, rows.width);
    int32_t y1 = std::clamp(range.top, 0, rows.height), y2 = std::clamp(range.bottom, 0, rows.height);
    if (x1 == rows.width || y1 == rows.height)
        return false;

    found = Point{};
    int tolerance = ClampTolerance(requestedTolerance);
    if (tolerance < 0)
        return false;
    const PixelBytes reference(colour);
    for (int32_t n = 0; n < y2 - y1; ++n) {
        int32_t y = fromBottom ? y2 - 1 - n : y1 + n;
        const uint8_t* p = rows.Row(y) + 3 * ptrdiff_t(x1);
        for (int32_t x = x1; x < x2; ++x, p += 3)
            if (PixelNear(p, reference.bgr, tolerance)) {
                found = Point{x, y};
                return true;
            }
    }
    return false;
}

bool ThresholdImage(CxImage& image, uint32_t keep, uint32_t other, int tolerance)
{
    PixelRows rows;
    if (!TopDownRows(image, rows))
        return false;
    tolerance = ClampTolerance(tolerance);
    const PixelBytes kept(keep), rest(other);
    int64_t keptCount = 0;
    for (int32_t y = 0; y < rows.height; ++y) {
        uint8_t* p = rows.Row(y);
        for (int32_t x = 0; x < rows.width; ++x, p += 3) {
            bool match = tolerance >= 0 && PixelNear(p, kept.bgr, tolerance);
            const uint8_t* value = match ? kept.bgr : rest.bgr;
            p[0] = value[0];
            p[1] = value[1];
            p[2] = value[2];
            keptCount += match;
        }
    }
    return keptCount > 0;
}
