// The search for a template drawn at another scale: found where a smoothly
// scaled page put it, not on a page without it, and a place found is looked
// at first next time but never answered once the template has left it.

#include "pixels/ScaledTemplate.h"

#include "image/SmoothScale.h"
#include "testsupport/PixelFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace fixtures;

namespace {

const uint32_t kGrey = RgbColour(120, 124, 128);
constexpr int kTolerance = 10;

// A 100 % page of grey with the picture at each top-left corner, drawn at `scale`.
CxImage ScaledPage(const CxImage& picture, const std::vector<Point>& corners, double scale)
{
    CxImage page = Solid(120, 80, kGrey);
    for (Point p : corners)
        Paste(page, picture, p.x, p.y);
    CxImage scaled;
    ScaleSmooth(page, scale, scaled);
    return scaled;
}

// Where the centre pixel of a picture pasted at `corner` lands at `scale`.
Point ScaledCentre(const CxImage& picture, Point corner, double scale)
{
    auto at = [scale](int32_t p) { return int32_t(std::lround((p + 0.5) * scale - 0.5)); };
    return Point{at(corner.x + picture.Width() / 2), at(corner.y + picture.Height() / 2)};
}

void ExpectNear(Point found, Point expected)
{
    EXPECT_LE(std::abs(found.x - expected.x), 1) << found.x << " for " << expected.x;
    EXPECT_LE(std::abs(found.y - expected.y), 1) << found.y << " for " << expected.y;
}

} // namespace

TEST(ScaledTemplate, FoundWherePagesAtEachScalePutItAndNowhereElse)
{
    const CxImage picture = Noise(10, 9, 7);
    for (double scale : {1.25, 1.5, 1.75, 2.0, 0.9, 1.1}) {
        SCOPED_TRACE(scale);
        const ScaledTemplate templ = ScaleTemplate(picture, scale, kTolerance);
        ASSERT_TRUE(templ.IsValid());
        for (Point corner : {Point{3, 4}, Point{57, 31}, Point{104, 66}}) {
            ScopedCapture capture(ScaledPage(picture, {corner}, scale));
            const Rect whole{0, 0, windowCapture.Width() - 1, windowCapture.Height() - 1};
            Point found{-1, -1};
            ASSERT_TRUE(FindScaledTemplate(templ, whole, kTolerance, -1, found));
            ExpectNear(found, ScaledCentre(picture, corner, scale));
        }
        ScopedCapture empty(ScaledPage(picture, {}, scale));
        Point found{-1, -1};
        EXPECT_FALSE(FindScaledTemplate(templ, Rect{0, 0, windowCapture.Width() - 1, windowCapture.Height() - 1},
                                        kTolerance, -1, found));
    }
}

TEST(ScaledTemplate, ThePlaceFoundLastIsKeptWhileTheTemplateStaysThere)
{
    const double scale = 1.5;
    const CxImage picture = Noise(10, 9, 3);
    const ScaledTemplate templ = ScaleTemplate(picture, scale, kTolerance);
    const Point early{8, 6}, late{70, 40};
    auto search = [&](const std::vector<Point>& corners, Point& found) {
        ScopedCapture capture(ScaledPage(picture, corners, scale));
        return FindScaledTemplate(templ, Rect{0, 0, windowCapture.Width() - 1, windowCapture.Height() - 1},
                                  kTolerance, -1, found);
    };
    Point found;
    ASSERT_TRUE(search({late}, found));
    ExpectNear(found, ScaledCentre(picture, late, scale));
    // Still there: kept, although a fit earlier in reading order appeared.
    ASSERT_TRUE(search({early, late}, found));
    ExpectNear(found, ScaledCentre(picture, late, scale));
    // Gone from there: the search starts again and finds it where it went.
    ASSERT_TRUE(search({early}, found));
    ExpectNear(found, ScaledCentre(picture, early, scale));
    // Partly covered where it was: not taken from there.
    ASSERT_TRUE(search({late}, found));
    ScopedCapture covered(ScaledPage(picture, {late}, scale));
    const Point centre = ScaledCentre(picture, late, scale);
    Fill(windowCapture, Rect{centre.x - 3, centre.y - 3, centre.x + 3, centre.y + 3}, kGrey);
    EXPECT_FALSE(FindScaledTemplate(templ, Rect{0, 0, windowCapture.Width() - 1, windowCapture.Height() - 1},
                                    kTolerance, -1, found));
}
