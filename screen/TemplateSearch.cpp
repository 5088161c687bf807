#include "screen/TemplateSearch.h"

#include "screen/PixelRows.h"
#include "screen/TemplateStore.h"
#include "screen/WindowCapture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// The area searched: `width` x `height` pixels of `rows` starting at (left, top).
struct SearchArea {
    PixelRows rows;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The template pixel least like its first one: on plain background, where
// the first pixel fits everywhere, this one rejects a candidate at once.
Point ProbePixel(const PixelRows& templ)
{
    const uint8_t* first = templ.Row(0);
    Point probe{0, 0};
    int best = -1;
    for (int32_t j = 0; j < templ.height; ++j) {
        const uint8_t* p = templ.Row(j);
        for (int32_t i = 0; i < templ.width; ++i, p += 3) {
            int d = std::max({std::abs(p[0] - first[0]), std::abs(p[1] - first[1]), std::abs(p[2] - first[2])});
            if (d > best) {
                best = d;
                probe = Point{i, j};
            }
        }
    }
    return probe;
}

// Tries the candidates top-down, each row from the left, and stops at the
// first one that `fits` (given the address of the candidate's first pixel).
template <typename Fits>
bool FirstFit(const SearchArea& area, const PixelRows& templ, Fits fits, Point& corner)
{
    for (int32_t y = 0; y + templ.height <= area.height; ++y) {
        const uint8_t* line = area.rows.Row(area.top + y) + 3 * ptrdiff_t(area.left);
        for (int32_t x = 0; x + templ.width <= area.width; ++x)
            if (fits(line + 3 * ptrdiff_t(x))) {
                corner = Point{x, y};
                return true;
            }
    }
    return false;
}

// Strict search: a candidate is dropped at its first failing pixel. Its first
// pixel and the probe pixel are tested before the rest; since every pixel
// must fit, the order of the tests does not change which candidate wins.
bool SearchStrict(const SearchArea& area, const PixelRows& templ, int tolerance, Point& corner)
{
    const size_t rowBytes = size_t(3 * templ.width);
    const uint8_t* first = templ.Row(0);
    const Point probe = ProbePixel(templ);
    const uint8_t* probeColour = templ.Row(probe.y) + 3 * probe.x;
    const ptrdiff_t probeOffset = probe.y * area.rows.step + 3 * probe.x;
    auto fits = [&](const uint8_t* start) {
        if (!PixelNear(start, first, tolerance) || !PixelNear(start + probeOffset, probeColour, tolerance))
            return false;
        for (int32_t j = 0; j < templ.height; ++j) {
            const uint8_t* p = start + j * area.rows.step;
            const uint8_t* t = templ.Row(j);
            if (tolerance == 0) {
                if (std::memcmp(p, t, rowBytes) != 0)
                    return false;
                continue;
            }
            for (size_t k = 0; k < rowBytes; ++k)
                if (!ChannelNear(p[k], t[k], tolerance))
                    return false;
        }
        return true;
    };
    return FirstFit(area, templ, fits, corner);
}

// Loose search: a candidate is dropped once its failing pixels exceed the
// budget. Failures are counted a template row at a time, which drops exactly
// the same candidates as counting pixel by pixel.
bool SearchLoose(const SearchArea& area, const PixelRows& templ, int tolerance, int32_t budget, Point& corner)
{
    auto fits = [&](const uint8_t* start) {
        int32_t failures = 0;
        for (int32_t j = 0; j < templ.height; ++j) {
            const uint8_t* p = start + j * area.rows.step;
            const uint8_t* t = templ.Row(j);
            for (int32_t i = 0; i < templ.width; ++i, p += 3, t += 3)
                failures += !PixelNearBranchless(p, t, tolerance);
            if (failures > budget)
                return false;
        }
        return true;
    };
    return FirstFit(area, templ, fits, corner);
}

// Runs the search over `region` of windowCapture.
bool Search(const CxImage& templ, const Rect& region, Point& found, bool strict, int32_t budget)
{
    PixelRows templRows;
    if (!TopDownRows(templ, templRows) || !windowCapture.IsValid())
        return false;
    if (region.Width() < templRows.width || region.Height() < templRows.height)
        return false;

    // Regions inside the capture are read in place; others are copied out
    // first, with the pixels beyond the capture black.
    SearchArea area;
    CxImage copy;
    if (IsInside24BitImage(windowCapture, region)) {
        TopDownRows(windowCapture, area.rows);
        area.left = region.left;
        area.top = region.top;
    } else {
        copy = CaptureRegion(region);
        if (!TopDownRows(copy, area.rows))
            return false;
    }
    area.width = int32_t(region.Width());
    area.height = int32_t(region.Height());

    int tolerance = ClampTolerance(searchTolerance);
    if (budget < 0)
        budget = 0; // a negative budget still lets a perfect candidate through
    Point corner;
    bool ok;
    if (tolerance < 0) {
        // No pixel fits: only a budget covering the whole template accepts, at the first candidate.
        ok = !strict && int64_t(budget) >= int64_t(templRows.width) * templRows.height;
        corner = Point{0, 0};
    } else {
        ok = strict ? SearchStrict(area, templRows, tolerance, corner)
                    : SearchLoose(area, templRows, tolerance, budget, corner);
    }
    if (!ok)
        return false;
    found = Point{region.left + corner.x + templRows.width / 2, region.top + corner.y + templRows.height / 2};
    return true;
}

} // namespace

int32_t LooseBudget(int percent, int32_t width, int32_t height)
{
    double product = percent / 100.0 * (double(width) * double(height));
    float single = float(product);
    if (!(single > float(std::numeric_limits<int32_t>::min())))
        return std::numeric_limits<int32_t>::min();
    if (!(single < float(std::numeric_limits<int32_t>::max())))
        return std::numeric_limits<int32_t>::max();
    return int32_t(single); // truncates toward zero
}

bool FindTemplate(const CxImage& templ, const Rect& region, Point& found)
{
    return Search(templ, region, found, true, 0);
}

bool FindTemplateLoose(const CxImage& templ, const Rect& region, Point& found, int percent)
{
    return Search(templ, region, found, false, LooseBudget(percent, templ.Width(), templ.Height()));
}

bool FindTemplate(int templateId, const Rect& region, Point& found)
{
    CxImage templ;
    return LoadTemplate(templateId, templ) && FindTemplate(templ, region, found);
}

bool FindTemplateLoose(int templateId, const Rect& region, Point& found, int percent)
{
    CxImage templ;
    return LoadTemplate(templateId, templ) && FindTemplateLoose(templ, region, found, percent);
}
