// A few real calls of the Win32 backend on a window the test makes itself.
#include "platform/Win32Platform.h"

#include "image/CxImage.h"
#include "platform/MouseMapping.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <windows.h>

namespace {

const char* const kClass = "KeelmatePlatformTest";

class RealWindow : public testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kClass;
        wc.hbrBackground = CreateSolidBrush(RGB(10, 200, 30));
        RegisterClassA(&wc);
        m_window = CreateWindowExA(WS_EX_TOPMOST, kClass, "Keelmate platform test", WS_POPUP | WS_VISIBLE, 100, 120,
                                   300, 200, nullptr, nullptr, wc.hInstance, nullptr);
        if (!m_window)
            GTEST_SKIP() << "no display for windows";
        m_child = CreateWindowExA(0, "STATIC", "child", WS_CHILD | WS_VISIBLE, 10, 10, 50, 40, m_window, nullptr,
                                  wc.hInstance, nullptr);
        ShowWindow(m_window, SW_SHOW);
        UpdateWindow(m_window);
        m_platform.PumpPendingMessages();
    }
    void TearDown() override
    {
        if (m_window)
            DestroyWindow(m_window);
        m_platform.PumpPendingMessages();
    }

    WindowHandle Handle() const { return reinterpret_cast<WindowHandle>(m_window); }

    Win32Platform m_platform;
    HWND m_window = nullptr;
    HWND m_child = nullptr;
};

TEST_F(RealWindow, InspectsTheWindow)
{
    const WindowHandle w = Handle();
    const WindowHandle child = reinterpret_cast<WindowHandle>(m_child);
    std::vector<WindowHandle> top = m_platform.TopLevelWindows();
    EXPECT_NE(std::find(top.begin(), top.end(), w), top.end());
    std::vector<WindowHandle> below = m_platform.DescendantWindows(w);
    EXPECT_EQ(below, std::vector<WindowHandle>{child});

    EXPECT_EQ(m_platform.ClassNameOf(w, 100), kClass);
    EXPECT_EQ(m_platform.ClassNameOf(w, 5), "Keel");
    EXPECT_EQ(m_platform.TitleOf(w, 250), "Keelmate platform test");
    EXPECT_EQ(m_platform.TitleOf(w, 0), "Keelmate platform test");
    EXPECT_EQ(m_platform.TitleOf(w, 9), "Keelmate");

    WindowRect r;
    ASSERT_TRUE(m_platform.WindowRectOf(w, r));
    EXPECT_EQ(r, (WindowRect{100, 120, 400, 320}));
    EXPECT_TRUE(m_platform.IsWindow(w));
    EXPECT_TRUE(m_platform.IsWindowVisible(w));
    EXPECT_FALSE(m_platform.IsMinimised(w));
    EXPECT_NE(m_platform.WindowStyle(w) & kStyleVisible, 0u);
    EXPECT_EQ(m_platform.ParentOf(child), w);
    EXPECT_EQ(m_platform.FindTopLevelWindow(kClass, "Keelmate platform test"), w);
    EXPECT_EQ(m_platform.WindowFromPoint(ScreenPoint{300, 250}), w);

    ASSERT_TRUE(m_platform.ResizeWindow(w, 320, 210));
    ASSERT_TRUE(m_platform.WindowRectOf(w, r));
    EXPECT_EQ(r, (WindowRect{100, 120, 420, 330}));

    DestroyWindow(m_window);
    m_window = nullptr;
    EXPECT_FALSE(m_platform.IsWindow(w));
    EXPECT_FALSE(m_platform.WindowRectOf(w, r));
}

TEST_F(RealWindow, GrabShowsTheWindow)
{
    CxImage shot;
    RgbQuad centre;
    // The window may take a moment to reach the screen.
    for (int attempt = 0; attempt < 100; ++attempt) {
        ASSERT_TRUE(m_platform.GrabScreen(WindowRect{100, 120, 400, 320}, shot));
        centre = shot.PixelAt(200, shot.Height() - 1 - 150);
        if (centre.green == 200)
            break;
        m_platform.PumpPendingMessages();
        m_platform.Sleep(20);
    }
    EXPECT_EQ(shot.Width(), 300);
    EXPECT_EQ(shot.Height(), 200);
    EXPECT_EQ(shot.BitsPerPixel(), 24u);
    EXPECT_EQ(centre.red, 10);
    EXPECT_EQ(centre.green, 200);
    EXPECT_EQ(centre.blue, 30);
}

// Grabs of any size in any order: the large ones are copied in bands and the
// copy buffer is kept between grabs, and each shows the window's edges where
// they are.
TEST_F(RealWindow, GrabsOfAnySizeShowTheWindowWhereItIs)
{
    const WindowRect window{100, 120, 400, 320};
    auto isWindow = [](const CxImage& shot, const WindowRect& area, int32_t x, int32_t y) {
        const RgbQuad p = shot.PixelAt(x - area.left, shot.Height() - 1 - (y - area.top));
        return p.red == 10 && p.green == 200 && p.blue == 30;
    };
    const WindowRect areas[] = {
        {0, 0, 700, 500},   // several bands
        {100, 120, 400, 320}, // smaller than the buffer kept
        {99, 119, 101, 600},  // two columns, many rows
        {0, 0, 1000, 700},  // larger: the buffer grows
    };
    CxImage shot;
    for (const WindowRect& area : areas) {
        SCOPED_TRACE(area.right);
        // The window may take a moment to reach the screen.
        for (int attempt = 0; attempt < 100; ++attempt) {
            ASSERT_TRUE(m_platform.GrabScreen(area, shot));
            if (isWindow(shot, area, 100, 120))
                break;
            m_platform.PumpPendingMessages();
            m_platform.Sleep(20);
        }
        ASSERT_EQ(shot.Width(), area.Width());
        ASSERT_EQ(shot.Height(), area.Height());
        for (int32_t y : {119, 120, 200, 319, 320}) {
            for (int32_t x : {99, 100, 250, 399, 400}) {
                if (!area.Contains(x, y))
                    continue;
                EXPECT_EQ(isWindow(shot, area, x, y), window.Contains(x, y)) << x << ", " << y;
            }
        }
    }
}

TEST_F(RealWindow, CursorAndAbsoluteMoves)
{
    ASSERT_TRUE(m_platform.SetCursorPosition(ScreenPoint{150, 170}));
    EXPECT_EQ(m_platform.CursorPosition(), (ScreenPoint{150, 170}));
    // Mapped over the virtual desktop, every move lands exactly.
    const ScreenSize primary = m_platform.PrimaryScreenSize();
    const WindowRect all = m_platform.VirtualScreen();
    for (ScreenPoint target : {ScreenPoint{1, 2}, ScreenPoint{333, 517}, ScreenPoint{all.right - 1, all.bottom - 1}}) {
        InputRecord move = AbsoluteMoveRecord(target.x, target.y, primary, all, 2);
        ASSERT_EQ(m_platform.SendInput({move}), 1u);
        EXPECT_EQ(m_platform.CursorPosition(), target);
        EXPECT_EQ(AbsoluteMoveTarget(move.mouse, primary, all), target);
    }
    EXPECT_GE(m_platform.AsyncKeyState(kVkLeftButton), 0);
}

// A second window in front of the test's own: it covers what it overlaps,
// and stops covering when hidden or moved away.
TEST_F(RealWindow, WindowsInFrontAreThoseThatCover)
{
    HWND cover = CreateWindowExA(WS_EX_TOPMOST, kClass, "cover", WS_POPUP | WS_VISIBLE, 350, 250, 100, 100, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(cover, nullptr);
    m_platform.PumpPendingMessages();
    const WindowHandle coverHandle = reinterpret_cast<WindowHandle>(cover);

    const WindowRect overlapped{300, 260, 400, 300}; // inside both windows
    const WindowRect apart{110, 130, 200, 200};      // inside the test window only
    std::vector<WindowHandle> front = m_platform.WindowsInFront(Handle(), overlapped);
    EXPECT_NE(std::find(front.begin(), front.end(), coverHandle), front.end());
    front = m_platform.WindowsInFront(Handle(), apart);
    EXPECT_EQ(std::find(front.begin(), front.end(), coverHandle), front.end());
    // Nothing of the test window lies in front of the cover.
    front = m_platform.WindowsInFront(coverHandle, overlapped);
    EXPECT_EQ(std::find(front.begin(), front.end(), Handle()), front.end());

    ShowWindow(cover, SW_HIDE);
    front = m_platform.WindowsInFront(Handle(), overlapped);
    EXPECT_EQ(std::find(front.begin(), front.end(), coverHandle), front.end());
    DestroyWindow(cover);
}

TEST(Win32Platform, MonitorsHoldThePrimaryScreen)
{
    Win32Platform platform;
    const std::vector<WindowRect> monitors = platform.MonitorRects();
    ASSERT_EQ(int32_t(monitors.size()), platform.MonitorCount());
    const ScreenSize primary = platform.PrimaryScreenSize();
    EXPECT_NE(std::find(monitors.begin(), monitors.end(), WindowRect{0, 0, primary.width, primary.height}),
              monitors.end());
}

TEST(Win32Platform, ClockAndModule)
{
    Win32Platform platform;
    // Under Wine the tick count is refreshed by the Wine server, which a
    // loaded machine may leave asleep through one short sleep: the clock must
    // move on within a few.
    const uint32_t before = platform.TickCount();
    for (int sleeps = 0; sleeps < 30 && uint32_t(platform.TickCount() - before) < 15u; ++sleeps)
        platform.Sleep(30);
    EXPECT_GE(uint32_t(platform.TickCount() - before), 15u);
    std::string module = platform.ModuleFileName();
    EXPECT_NE(module.find("platform_tests.exe"), std::string::npos) << module;
    LocalDateTime now = platform.LocalTime();
    EXPECT_GE(now.year, 2000);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    CxImage image;
    EXPECT_FALSE(platform.LoadBitmapById(31999, image));
    EXPECT_FALSE(image.IsValid());
}

} // namespace
