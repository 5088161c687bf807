#include "platform/MouseMapping.h"
#include "platform/SimDesktop.h"

#include <gtest/gtest.h>

namespace {

TEST(MouseMapping, OneMonitorKeepsTheClassicRecord)
{
    struct Case {
        int32_t x, y;
        int32_t dx, dy;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {1919, 1079, 65535, 65535},
        {960, 540, 32784, 32797}, // trunc(65535 / 1919 * 960), trunc(65535 / 1079 * 540)
        {1, 1, 34, 60},
    };
    for (const Case& c : cases) {
        InputRecord r = AbsoluteMoveRecord(c.x, c.y, ScreenSize{1920, 1080}, WindowRect{0, 0, 1920, 1080}, 1);
        EXPECT_EQ(r.type, InputRecord::Mouse);
        EXPECT_EQ(r.mouse.flags, 0x8001u);
        EXPECT_EQ(r.mouse.dx, c.dx) << c.x;
        EXPECT_EQ(r.mouse.dy, c.dy) << c.y;
        EXPECT_EQ(r.mouse.mouseData, 0u);
        EXPECT_EQ(r.mouse.time, 0u);
        EXPECT_EQ(r.mouse.extraInfo, 0u);
    }
}

// With several monitors every pixel is reached exactly, also left of and
// above the primary monitor.
TEST(MouseMapping, EveryPixelOfSeveralMonitorsLandsWhereIntended)
{
    struct Layout {
        const char* name;
        ScreenSize primary;
        WindowRect virtualScreen;
    };
    const Layout layouts[] = {
        {"second monitor on the left", {1920, 1080}, {-2560, -360, 1920, 1080}},
        {"second monitor on the right", {1280, 1024}, {0, 0, 3200, 1200}},
        {"odd sizes", {1366, 768}, {-1, -7, 2733, 1531}},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        const WindowRect& v = l.virtualScreen;
        for (int32_t x = v.left; x < v.right; ++x) {
            for (int32_t y : {v.top, v.top + 1, (v.top + v.bottom) / 2, v.bottom - 1}) {
                InputRecord r = AbsoluteMoveRecord(x, y, l.primary, v, 2);
                ASSERT_EQ(r.mouse.flags, 0xC001u);
                ASSERT_EQ(AbsoluteMoveTarget(r.mouse, l.primary, v), (ScreenPoint{x, y})) << x << "," << y;
            }
        }
    }
}

// The classic single-monitor record is kept; it lands on the pixel or, near
// the top and left edges, one short of it, never further away.
TEST(MouseMapping, OneMonitorLandsWithinAPixel)
{
    const ScreenSize screen{1280, 1024};
    const WindowRect all{0, 0, 1280, 1024};
    for (int32_t x = 0; x < screen.width; ++x) {
        int32_t y = x * screen.height / screen.width;
        InputRecord r = AbsoluteMoveRecord(x, y, screen, all, 1);
        ScreenPoint p = AbsoluteMoveTarget(r.mouse, screen, all);
        ASSERT_TRUE(p.x == x || (p.x == x - 1 && x < 100)) << x << " -> " << p.x;
        ASSERT_TRUE(p.y == y || (p.y == y - 1 && y < 100)) << y << " -> " << p.y;
    }
    // x = 1 gives 51, which lands on pixel 0.
    EXPECT_EQ(AbsoluteMoveTarget(AbsoluteMoveRecord(1, 0, screen, all, 1).mouse, screen, all).x, 0);
}

TEST(MouseMapping, ReadsTheLayoutFromThePlatform)
{
    SimDesktop desktop(1920, 1080);
    desktop.AddMonitor(WindowRect{-1280, 0, 0, 1024});
    InputRecord r = AbsoluteMoveRecord(desktop, -1280, 0);
    EXPECT_EQ(r.mouse.flags, 0xC001u);
    EXPECT_EQ(r.mouse.dx, 0);
    EXPECT_EQ(r.mouse.dy, 0);
    desktop.SendInput({r});
    EXPECT_EQ(desktop.CursorPosition(), (ScreenPoint{-1280, 0}));
}

} // namespace
