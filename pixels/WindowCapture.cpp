#include "pixels/WindowCapture.h"

#include "pixels/PixelRows.h"

#include <algorithm>
#include <cstring>

CxImage windowCapture;

bool IsInside24BitImage(const CxImage& image, const Rect& r)
{
    return image.IsValid() && image.BitsPerPixel() == 24 && r.left >= 0 && r.top >= 0 && r.left <= r.right &&
           r.top <= r.bottom && r.right < image.Width() && r.bottom < image.Height();
}

CxImage CopyRegion(const CxImage& source, const Rect& r)
{
    CxImage region;
    if (r.Width() <= 0 || r.Height() <= 0 || r.Width() > INT32_MAX || r.Height() > INT32_MAX)
        return region;
    uint32_t width = uint32_t(r.Width()), height = uint32_t(r.Height());
    if (!region.Create(width, height, 24))
        return CxImage();
    std::memset(region.RowBits(0), 0, region.Header().sizeImage);
    if (!source.IsValid())
        return region;

    // The part of r that lies inside the source, in source coordinates.
    int64_t x0 = std::max<int64_t>(r.left, 0), x1 = std::min<int64_t>(r.right, int64_t(source.Width()) - 1);
    int64_t y0 = std::max<int64_t>(r.top, 0), y1 = std::min<int64_t>(r.bottom, int64_t(source.Height()) - 1);
    if (x0 > x1 || y0 > y1)
        return region;

    PixelRows from, to;
    TopDownRows(region, to);
    bool trueColour = TopDownRows(source, from);
    for (int64_t y = y0; y <= y1; ++y) {
        uint8_t* target = to.Row(int32_t(y - r.top)) + 3 * (x0 - r.left);
        if (trueColour) {
            std::memcpy(target, from.Row(int32_t(y)) + 3 * x0, size_t(3 * (x1 - x0 + 1)));
            continue;
        }
        // Palette pictures go through their colour table, pixel by pixel.
        int32_t pictureRow = source.Height() - 1 - int32_t(y);
        for (int64_t x = x0; x <= x1; ++x, target += 3) {
            RgbQuad q = source.PixelAt(int32_t(x), pictureRow);
            target[0] = q.blue;
            target[1] = q.green;
            target[2] = q.red;
        }
    }
    return region;
}

CxImage CaptureRegion(const Rect& r) { return CopyRegion(windowCapture, r); }
