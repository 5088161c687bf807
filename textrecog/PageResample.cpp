#include "textrecog/PageResample.h"

#include "pixels/PixelRows.h"

#include <cmath>
#include <vector>

namespace {

// How far, in screen pixels, the origin page pixel's centre may lie from the
// centre of the screen pixel found for it, and the step the placements are
// tried at.
constexpr double kPlaceSlack = 1.5;
constexpr double kPlaceStep = 0.125;

// Ridges of at least this much ink count as strokes at scales below
// kRidgeScalesBelow (see ResamplePageRect).
constexpr double kRidgeInk = 0.3;
constexpr double kRidgeScalesBelow = 1.2;

// Where each output pixel along one axis reads the capture: the lower screen
// pixel and the weight (0..1) of the next one; low = -1 outside the capture.
struct Tap {
    int32_t low = -1;
    double weight = 0.0;
};

std::vector<Tap> Taps(int32_t from, int32_t count, int32_t originPixel, double scale, double shift, int32_t length)
{
    std::vector<Tap> taps(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const double at = originPixel + (from + i) * scale + shift;
        const double low = std::floor(at);
        if (low < 0 || low + 1 >= length)
            continue;
        taps[size_t(i)].low = int32_t(low);
        taps[size_t(i)].weight = at - low;
    }
    return taps;
}

// Inkness 0..1 of a capture pixel between paper (0) and ink (1), by the mean
// of its channels' positions between the two colours.
struct InkScale {
    double paper[3];
    double span[3];
    explicit InkScale(uint32_t ink, uint32_t paperColour)
    {
        const PixelBytes i(ink), p(paperColour);
        for (int k = 0; k < 3; ++k) {
            paper[k] = p.bgr[k];
            span[k] = double(i.bgr[k]) - double(p.bgr[k]);
        }
    }
    double Of(const uint8_t* pixel) const
    {
        double sum = 0.0, used = 0.0;
        for (int k = 0; k < 3; ++k) {
            if (span[k] == 0.0)
                continue;
            sum += (pixel[k] - paper[k]) / span[k];
            used += 1.0;
        }
        return used > 0.0 ? sum / used : 0.0;
    }
};

// The samples of the layout rectangle at one placement, row by row.
std::vector<double> Sample(const PixelRows& rows, const InkScale& inkScale, Point origin, const Rect& layout,
                           double scale, double shiftX, double shiftY)
{
    const int32_t w = int32_t(layout.Width()), h = int32_t(layout.Height());
    const std::vector<Tap> columns = Taps(layout.left, w, origin.x, scale, shiftX, rows.width);
    const std::vector<Tap> lines = Taps(layout.top, h, origin.y, scale, shiftY, rows.height);
    std::vector<double> samples(size_t(w) * size_t(h), 0.0);
    for (int32_t y = 0; y < h; ++y) {
        const Tap& r = lines[size_t(y)];
        if (r.low < 0)
            continue;
        const uint8_t* upper = rows.Row(r.low);
        const uint8_t* lower = rows.Row(r.low + 1);
        for (int32_t x = 0; x < w; ++x) {
            const Tap& c = columns[size_t(x)];
            if (c.low < 0)
                continue;
            const double top =
                inkScale.Of(upper + 3 * c.low) * (1 - c.weight) + inkScale.Of(upper + 3 * (c.low + 1)) * c.weight;
            const double bottom =
                inkScale.Of(lower + 3 * c.low) * (1 - c.weight) + inkScale.Of(lower + 3 * (c.low + 1)) * c.weight;
            samples[size_t(y) * size_t(w) + size_t(x)] = top * (1 - r.weight) + bottom * r.weight;
        }
    }
    return samples;
}

} // namespace

std::vector<double> PlacementShifts()
{
    std::vector<double> shifts;
    const int steps = int(std::lround(kPlaceSlack / kPlaceStep));
    for (int i = -steps; i <= steps; ++i)
        shifts.push_back(i * kPlaceStep);
    return shifts;
}

CxImage ResamplePageRect(const CxImage& capture, Point origin, const Rect& layout, double scale, double shiftX,
                         double shiftY, uint32_t ink, uint32_t paper)
{
    CxImage picture;
    PixelRows rows;
    if (layout.Width() <= 0 || layout.Height() <= 0 || layout.Width() > 4096 || layout.Height() > 4096 ||
        !(scale > 0.0) || !TopDownRows(capture, rows))
        return picture;

    const std::vector<double> samples =
        Sample(rows, InkScale(ink, paper), origin, layout, scale, shiftX, shiftY);
    const int32_t w = int32_t(layout.Width()), h = int32_t(layout.Height());
    if (!picture.Create(uint32_t(w), uint32_t(h), 24))
        return CxImage();
    PixelRows out;
    TopDownRows(picture, out);
    const PixelBytes inkBytes(ink), paperBytes(paper);
    // Near 100 % a one-pixel stroke can keep less than half its ink in
    // every sample; it still stands out as a ridge between darker samples.
    // From 125 % on each stroke covers a screen pixel of its own and a ridge
    // is more often the blend of two strokes' edges.
    const bool ridges = scale < kRidgeScalesBelow;
    auto at = [&samples, w, h](int32_t x, int32_t y) {
        return x < 0 || y < 0 || x >= w || y >= h ? 0.0 : samples[size_t(y) * size_t(w) + size_t(x)];
    };
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const double v = at(x, y);
            const bool ridge = ridges && v >= kRidgeInk &&
                               ((v > at(x - 1, y) && v > at(x + 1, y)) || (v > at(x, y - 1) && v > at(x, y + 1)));
            const uint8_t* colour = v >= 0.5 || ridge ? inkBytes.bgr : paperBytes.bgr;
            uint8_t* p = out.Row(y) + 3 * x;
            p[0] = colour[0];
            p[1] = colour[1];
            p[2] = colour[2];
        }
    return picture;
}
