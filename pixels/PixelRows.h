#pragma once
// Direct access to the rows of a 24-bit image from the top down, for the
// pixel scanners: row y of the picture starts at Row(y), three bytes a pixel
// in the order blue, green, red. The image's rows are stored bottom-up, so
// the step between picture rows is minus the row stride.

#include "image/CxImage.h"

#include <cstddef>
#include <cstdint>

struct PixelRows {
    uint8_t* top = nullptr;
    ptrdiff_t step = 0;
    int32_t width = 0;
    int32_t height = 0;

    uint8_t* Row(int32_t y) const { return top + ptrdiff_t(y) * step; }
};

// False unless the image holds 24-bit pixels.
inline bool TopDownRows(const CxImage& image, PixelRows& rows)
{
    if (!image.IsValid() || image.BitsPerPixel() != 24 || image.Width() <= 0 || image.Height() <= 0)
        return false;
    rows.top = image.RowBits(uint32_t(image.Height() - 1));
    rows.step = -ptrdiff_t(image.RowStride());
    rows.width = image.Width();
    rows.height = image.Height();
    return true;
}

// One channel within the tolerance; callers make sure 0 <= tolerance.
inline bool ChannelNear(int value, int reference, int tolerance)
{
    return unsigned(value - reference + tolerance) <= unsigned(2 * tolerance);
}

// A pixel (blue, green, red bytes) within the tolerance of a reference pixel.
inline bool PixelNear(const uint8_t* pixel, const uint8_t* reference, int tolerance)
{
    return ChannelNear(pixel[0], reference[0], tolerance) && ChannelNear(pixel[1], reference[1], tolerance) &&
           ChannelNear(pixel[2], reference[2], tolerance);
}

// The same without branches, for counting over noisy pictures where the
// branches above would be mispredicted half the time.
inline bool PixelNearBranchless(const uint8_t* pixel, const uint8_t* reference, int tolerance)
{
    return (int(ChannelNear(pixel[0], reference[0], tolerance)) & int(ChannelNear(pixel[1], reference[1], tolerance)) &
            int(ChannelNear(pixel[2], reference[2], tolerance))) != 0;
}

// A colour value 0x00BBGGRR as the three bytes of a pixel.
struct PixelBytes {
    uint8_t bgr[3];
    explicit PixelBytes(uint32_t colour) : bgr{BlueOf(colour), GreenOf(colour), RedOf(colour)} {}
};

// Tolerances above 255 behave as 255; negative ones match nothing and are
// reported as -1 so callers can stop early.
inline int ClampTolerance(int tolerance)
{
    return tolerance < 0 ? -1 : (tolerance > 255 ? 255 : tolerance);
}
