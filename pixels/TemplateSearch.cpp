#include "pixels/TemplateSearch.h"

#include "pixels/PixelRows.h"
#include "pixels/PixelVectors.h"
#include "pixels/ScaledTemplate.h"
#include "pixels/TemplateStore.h"
#include "pixels/WindowCapture.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>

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

// Strict search: a candidate is dropped at its first failing pixel. Its first
// pixel and the probe pixel are tested before the rest; since every pixel
// must fit, the order of the tests does not change which candidate wins.
// Along each row the first-pixel test runs on five candidates at a time, and
// the candidates passing it are tried from the left.
bool SearchStrict(const SearchArea& area, const PixelRows& templ, int tolerance, Point& corner)
{
    const PaddedPixels reference(templ);
    const FarPixelTest test(tolerance, ReadableEnd(area.rows));
    const size_t rowBytes = size_t(3 * templ.width);
    const uint8_t* first = templ.Row(0);
    const OneColour firstFive(first);
    const Point probe = ProbePixel(templ);
    const uint8_t* probeColour = templ.Row(probe.y) + 3 * probe.x;
    const ptrdiff_t probeOffset = probe.y * area.rows.step + 3 * probe.x;
    auto fitsAfterFirstPixel = [&](const uint8_t* start) {
        if (!PixelNear(start + probeOffset, probeColour, tolerance))
            return false;
        for (int32_t j = 0; j < templ.height; ++j) {
            const uint8_t* p = start + j * area.rows.step;
            if (tolerance == 0 ? std::memcmp(p, reference.Row(j), rowBytes) != 0
                               : test.AnyFar(p, reference.Row(j), templ.width))
                return false;
        }
        return true;
    };

    const int32_t candidates = area.width - templ.width + 1;
    for (int32_t y = 0; y + templ.height <= area.height; ++y) {
        const uint8_t* line = area.rows.Row(area.top + y) + 3 * ptrdiff_t(area.left);
        int32_t x = 0;
        for (; x < candidates && test.CanLoad(line + 3 * x); x += kVectorPixels) {
            const int32_t left = candidates - x;
            uint32_t near = ~test.FarOfFive(line + 3 * x, firstFive.bytes) &
                            FirstPixels(left < kVectorPixels ? left : kVectorPixels);
            for (int32_t i = 0; near != 0; ++i, near >>= 3)
                if ((near & 1) && fitsAfterFirstPixel(line + 3 * (x + i))) {
                    corner = Point{x + i, y};
                    return true;
                }
        }
        for (; x < candidates; ++x)
            if (PixelNear(line + 3 * x, first, tolerance) && fitsAfterFirstPixel(line + 3 * x)) {
                corner = Point{x, y};
                return true;
            }
    }
    return false;
}

// Loose search: a candidate is dropped once its failing pixels exceed the
// budget. Failures are counted a template row at a time, which drops exactly
// the same candidates as counting pixel by pixel.
bool SearchLoose(const SearchArea& area, const PixelRows& templ, int tolerance, int32_t budget, Point& corner)
{
    const PaddedPixels reference(templ);
    const FarPixelTest test(tolerance, ReadableEnd(area.rows));
    for (int32_t y = 0; y + templ.height <= area.height; ++y) {
        const uint8_t* line = area.rows.Row(area.top + y) + 3 * ptrdiff_t(area.left);
        for (int32_t x = 0; x + templ.width <= area.width; ++x) {
            const uint8_t* start = line + 3 * ptrdiff_t(x);
            int32_t failures = 0;
            int32_t j = 0;
            for (; j < templ.height; ++j) {
                failures += test.CountFar(start + j * area.rows.step, reference.Row(j), templ.width);
                if (failures > budget)
                    break;
            }
            if (j == templ.height) {
                corner = Point{x, y};
                return true;
            }
        }
    }
    return false;
}

// Runs the search over `region` of windowCapture.
bool Search(const CxImage& templ, const Rect& region, int requestedTolerance, Point& found, bool strict,
            int32_t budget)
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

    int tolerance = ClampTolerance(requestedTolerance);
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

// The scaled forms made so far, by id, scale in thousandths and tolerance;
// dropped when the template source changes.
struct ScaledCache {
    unsigned generation = 0;
    std::map<std::tuple<int, int, int>, ScaledTemplate> pictures;
};

const ScaledTemplate* ScaledForm(int templateId, double scale, int tolerance)
{
    static ScaledCache cache;
    if (cache.generation != TemplateSourceGeneration()) {
        cache.pictures.clear();
        cache.generation = TemplateSourceGeneration();
    }
    const auto key = std::make_tuple(templateId, int(std::lround(scale * 1000.0)), tolerance);
    auto it = cache.pictures.find(key);
    if (it == cache.pictures.end()) {
        CxImage templ;
        ScaledTemplate scaled;
        if (LoadTemplate(templateId, templ))
            scaled = ScaleTemplate(templ, scale, tolerance);
        it = cache.pictures.emplace(key, std::move(scaled)).first;
    }
    return it->second.IsValid() ? &it->second : nullptr;
}

// The mean difference per colour byte between the 100 % template and the
// capture with the template's corner at `corner`; negative when the
// template does not lie wholly inside the capture there.
double PlainFitError(const PixelRows& templ, const PixelRows& capture, Point corner)
{
    if (corner.x < 0 || corner.y < 0 || corner.x + templ.width > capture.width ||
        corner.y + templ.height > capture.height)
        return -1.0;
    int64_t sum = 0;
    for (int32_t j = 0; j < templ.height; ++j) {
        const uint8_t* t = templ.Row(j);
        const uint8_t* c = capture.Row(corner.y + j) + 3 * ptrdiff_t(corner.x);
        for (int32_t i = 0; i < 3 * templ.width; ++i)
            sum += std::abs(t[i] - c[i]);
    }
    return double(sum) / (3.0 * templ.width * templ.height);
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

bool FindTemplate(const CxImage& templ, const Rect& region, int tolerance, Point& found)
{
    return Search(templ, region, tolerance, found, true, 0);
}

bool FindTemplateLoose(const CxImage& templ, const Rect& region, int tolerance, Point& found, int percent)
{
    return Search(templ, region, tolerance, found, false, LooseBudget(percent, templ.Width(), templ.Height()));
}

bool FindTemplate(int templateId, const Rect& region, const SearchSettings& settings, Point& found)
{
    if (settings.scale != 1.0) {
        const int tolerance = ClampTolerance(settings.tolerance);
        const ScaledTemplate* scaled = ScaledForm(templateId, settings.scale, tolerance);
        return scaled && FindScaledTemplate(*scaled, region, tolerance, -1, found);
    }
    CxImage templ;
    return LoadTemplate(templateId, templ) && FindTemplate(templ, region, settings.tolerance, found);
}

bool FindTemplateLoose(int templateId, const Rect& region, const SearchSettings& settings, Point& found,
                       int percent)
{
    if (settings.scale != 1.0) {
        const int tolerance = ClampTolerance(settings.tolerance);
        const ScaledTemplate* scaled = ScaledForm(templateId, settings.scale, tolerance);
        return scaled && FindScaledTemplate(*scaled, region, tolerance,
                                            LooseBudget(percent, int32_t(scaled->checks.size()), 1), found);
    }
    CxImage templ;
    return LoadTemplate(templateId, templ) && FindTemplateLoose(templ, region, settings.tolerance, found, percent);
}

double TemplateFitError(int templateId, const Rect& region, const SearchSettings& settings)
{
    Point found;
    if (settings.scale != 1.0) {
        const int tolerance = ClampTolerance(settings.tolerance);
        const ScaledTemplate* scaled = ScaledForm(templateId, settings.scale, tolerance);
        if (!scaled || !FindScaledTemplate(*scaled, region, tolerance, -1, found))
            return -1.0;
        // The search keeps the place it took and its summed difference from
        // the drawing there.
        const auto& drawing = scaled->drawings[scaled->last.phase];
        const int64_t bytes = 3 * int64_t(drawing->width) * drawing->height;
        return bytes > 0 ? double(scaled->last.difference) / double(bytes) : -1.0;
    }
    CxImage templ;
    PixelRows templRows, capture;
    if (!LoadTemplate(templateId, templ) || !FindTemplate(templ, region, settings.tolerance, found) ||
        !TopDownRows(templ, templRows) ||
        !TopDownRows(windowCapture, capture))
        return -1.0;
    // The first fit in reading order may lie a pixel beside the best one.
    const Point corner{found.x - templRows.width / 2, found.y - templRows.height / 2};
    double best = -1.0;
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx) {
            const double error = PlainFitError(templRows, capture, Point{corner.x + dx, corner.y + dy});
            if (error >= 0.0 && (best < 0.0 || error < best))
                best = error;
        }
    return best;
}
