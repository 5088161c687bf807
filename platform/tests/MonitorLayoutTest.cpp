#include "platform/MonitorLayout.h"

#include <gtest/gtest.h>

namespace {

// A 1920 x 1080 primary monitor with a smaller one (1280 x 1024) to its left,
// their top edges level: below the smaller one lies a gap of 56 rows.
const std::vector<WindowRect> kTwoMonitors = {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}};

TEST(MonitorLayout, PointsOnAMonitorOrInAGap)
{
    struct Case {
        int32_t x, y;
        bool on;
    };
    const Case cases[] = {
        {0, 0, true},       {1919, 1079, true}, {1920, 0, false},  {0, 1080, false},
        {-1280, 0, true},   {-1, 1023, true},   {-1, 1024, false}, // the gap under the small monitor
        {-1281, 10, false}, {10, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointOnMonitors(ScreenPoint{c.x, c.y}, kTwoMonitors), c.on) << c.x << "," << c.y;
    EXPECT_FALSE(PointOnMonitors(ScreenPoint{0, 0}, {}));
}

TEST(MonitorLayout, RectanglesWhollyOnTheMonitors)
{
    struct Case {
        WindowRect rect;
        bool on;
    };
    const Case cases[] = {
        {{100, 100, 500, 400}, true},
        {{0, 0, 1920, 1080}, true},
        {{1800, 100, 1921, 400}, false},  // one column past the right edge
        {{100, 1000, 500, 1081}, false},  // one row past the bottom
        {{-200, 100, 200, 400}, true},    // across the seam of the two monitors
        {{-200, 900, 200, 1025}, false},  // across the seam and into the gap
        {{-200, 900, 200, 1024}, true},   // down to the small monitor's last row
        {{-1281, 100, -1000, 400}, false}, // past the left edge
        {{10, 10, 10, 20}, false},        // empty
    };
    for (const Case& c : cases)
        EXPECT_EQ(RectOnMonitors(c.rect, kTwoMonitors), c.on)
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;

    // Overlapping monitors (a cloned display) still cover exactly their union.
    const std::vector<WindowRect> overlapping = {{0, 0, 100, 100}, {50, 0, 150, 100}, {0, 0, 100, 100}};
    EXPECT_TRUE(RectOnMonitors(WindowRect{20, 10, 140, 90}, overlapping));
    EXPECT_FALSE(RectOnMonitors(WindowRect{20, 10, 151, 90}, overlapping));
}

} // namespace
