// The simulated desktop is a fixture; these tests pin the few behaviours the
// reader's tests lean on without looking at them directly.
#include "platform/SimDesktop.h"

#include "game/TemplateIds.h"
#include "platform/MouseMapping.h"
#include "resources/BitmapFolder.h"

#include <gtest/gtest.h>

namespace {

CxImage Solid(int32_t w, int32_t h, uint32_t colour)
{
    CxImage image;
    image.Create(uint32_t(w), uint32_t(h), 24);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            image.SetPixelAt(x, y, colour);
    return image;
}

// Colour of picture pixel (x, y), y counted from the top.
uint32_t At(const CxImage& image, int32_t x, int32_t y)
{
    RgbQuad q = image.PixelAt(x, image.Height() - 1 - y);
    return RgbColour(q.red, q.green, q.blue);
}

TEST(SimDesktop, GrabComposesWindowsFrontOverBack)
{
    SimDesktop desktop(200, 100);
    desktop.SetDesktopColour(RgbColour(0, 0, 128));
    WindowHandle game = desktop.AddWindow("Chrome_WidgetWin_1", "Game", WindowRect{10, 10, 110, 90});
    desktop.SetFillColour(game, RgbColour(200, 200, 200));
    WindowHandle page = desktop.AddChild(game, "Chrome_RenderWidgetHostHWND", "", WindowRect{20, 30, 100, 80});
    desktop.Paint(page, Solid(40, 50, RgbColour(0, 255, 0))); // covers only the left half of the page
    desktop.SetFillColour(page, RgbColour(255, 255, 255));
    WindowHandle cover = desktop.AddWindow("Notepad", "Notes", WindowRect{90, 70, 150, 95});
    desktop.SetFillColour(cover, RgbColour(255, 0, 0));

    CxImage shot;
    ASSERT_TRUE(desktop.GrabScreen(WindowRect{0, 0, 200, 100}, shot));
    ASSERT_EQ(shot.BitsPerPixel(), 24u);
    struct Probe {
        int32_t x, y;
        uint32_t colour;
    };
    const Probe probes[] = {
        {5, 5, RgbColour(0, 0, 128)},       {15, 15, RgbColour(200, 200, 200)}, {25, 35, RgbColour(0, 255, 0)},
        {70, 35, RgbColour(255, 255, 255)}, {95, 75, RgbColour(255, 0, 0)},     {199, 99, RgbColour(0, 0, 128)},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(At(shot, p.x, p.y), p.colour) << p.x << "," << p.y;

    // A part of the screen away from every monitor reads black; the grab is
    // of the area asked for, not of the whole screen.
    ASSERT_TRUE(desktop.GrabScreen(WindowRect{195, 85, 205, 95}, shot));
    EXPECT_EQ(shot.Width(), 10);
    EXPECT_EQ(At(shot, 0, 0), RgbColour(0, 0, 128));
    EXPECT_EQ(At(shot, 9, 9), 0u);

    // Minimised and hidden windows do not show.
    desktop.SetMinimised(cover, true);
    desktop.SetVisible(page, false);
    ASSERT_TRUE(desktop.GrabScreen(WindowRect{0, 0, 200, 100}, shot));
    EXPECT_EQ(At(shot, 95, 75), RgbColour(200, 200, 200));
    EXPECT_EQ(At(shot, 25, 35), RgbColour(200, 200, 200));
}

TEST(SimDesktop, ClicksReachTheWindowUnderTheCursor)
{
    for (bool swapped : {false, true}) {
        SimDesktop desktop(1920, 1080);
        desktop.SetButtonsSwapped(swapped);
        WindowHandle back = desktop.AddWindow("Back", "Back", WindowRect{0, 0, 800, 600});
        WindowHandle game = desktop.AddWindow("Game", "Game", WindowRect{100, 100, 900, 700});
        WindowHandle page = desktop.AddChild(game, "Page", "", WindowRect{110, 150, 890, 690});
        std::vector<ClickEvent> clicks;
        std::vector<WindowHandle> targets;
        desktop.OnClick(game, [&](WindowHandle w, const ClickEvent& e) {
            targets.push_back(w);
            clicks.push_back(e);
        });
        desktop.OnClick(back, [&](WindowHandle, const ClickEvent&) { ADD_FAILURE() << "covered window clicked"; });
        desktop.SetForeground(back);

        // The physical left button: primary unless the buttons are swapped.
        desktop.SendInput({AbsoluteMoveRecord(desktop, 300, 400), InputRecord::MouseRecord(0, 0, kMouseLeftDown)});
        EXPECT_LT(desktop.AsyncKeyState(kVkLeftButton), 0);
        desktop.SendInput({InputRecord::MouseRecord(0, 0, kMouseLeftUp)});
        EXPECT_GE(desktop.AsyncKeyState(kVkLeftButton), 0);

        ASSERT_EQ(clicks.size(), 2u);
        EXPECT_EQ(targets[0], game); // the page has no handler: its window gets it
        EXPECT_EQ(clicks[0].screen, (ScreenPoint{300, 400}));
        EXPECT_EQ(clicks[0].windowPoint, (ScreenPoint{200, 300}));
        EXPECT_EQ(clicks[0].button, swapped ? MouseButton::Secondary : MouseButton::Primary);
        EXPECT_TRUE(clicks[0].down);
        EXPECT_FALSE(clicks[1].down);
        EXPECT_EQ(desktop.RecordedInput().size(), 3u);
        EXPECT_EQ(desktop.WindowFromPoint(ScreenPoint{300, 400}), page);
        // A primary press activates the window it lands on.
        EXPECT_EQ(desktop.ForegroundWindow(), swapped ? back : game);
    }
}

TEST(SimDesktop, KeysGoToTheForegroundWindow)
{
    SimDesktop desktop;
    WindowHandle game = desktop.AddWindow("Game", "Game", WindowRect{0, 0, 500, 500});
    std::vector<KeyEvent> keys;
    desktop.OnKey(game, [&](WindowHandle, const KeyEvent& e) { keys.push_back(e); });
    desktop.SendInput({InputRecord::KeyRecord(kVkControl, 0)});
    EXPECT_TRUE(keys.empty()); // not in front yet
    ASSERT_TRUE(desktop.SetForegroundWindow(game));
    desktop.SendInput({InputRecord::KeyRecord(kVkDigit0, 0)});
    EXPECT_LT(desktop.AsyncKeyState(kVkControl), 0);
    desktop.SendInput({InputRecord::KeyRecord(kVkDigit0, kKeyUp)});
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].vk, kVkDigit0);
    EXPECT_TRUE(keys[0].down);
    EXPECT_FALSE(keys[1].down);
}

TEST(SimDesktop, FaultsAndClock)
{
    SimDesktop desktop;
    WindowHandle game = desktop.AddWindow("Game", "Game", WindowRect{0, 0, 500, 500});
    CxImage shot;
    desktop.FailGrabs(1);
    EXPECT_FALSE(desktop.GrabScreen(WindowRect{0, 0, 10, 10}, shot));
    EXPECT_TRUE(desktop.GrabScreen(WindowRect{0, 0, 10, 10}, shot));

    desktop.VanishAfterCalls(game, 2);
    EXPECT_TRUE(desktop.IsWindow(game));
    EXPECT_TRUE(desktop.IsWindow(game));
    EXPECT_FALSE(desktop.IsWindow(game));
    EXPECT_TRUE(desktop.TopLevelWindows().empty());

    desktop.SetTickCount(0xFFFFFFF0u);
    desktop.Sleep(0x20);
    EXPECT_EQ(desktop.TickCount(), 0x10u);
}

TEST(SimDesktop, MonitorsAndTheWindowsInFront)
{
    SimDesktop desktop(1920, 1080);
    desktop.AddMonitor(WindowRect{-1280, 0, 0, 1024});
    EXPECT_EQ(desktop.MonitorRects(), (std::vector<WindowRect>{{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}}));
    EXPECT_EQ(desktop.VirtualScreen(), (WindowRect{-1280, 0, 1920, 1080}));

    const WindowHandle behind = desktop.AddWindow("Behind", "", WindowRect{0, 0, 1000, 1000});
    const WindowHandle game = desktop.AddWindow("Game", "", WindowRect{100, 100, 900, 700});
    const WindowHandle beside = desktop.AddWindow("Beside", "", WindowRect{900, 100, 1000, 200});
    const WindowHandle cover = desktop.AddWindow("Cover", "", WindowRect{200, 200, 300, 300});
    const WindowHandle hidden = desktop.AddWindow("Hidden", "", WindowRect{0, 0, 1000, 1000});
    desktop.SetVisible(hidden, false);
    const WindowHandle minimised = desktop.AddWindow("Minimised", "", WindowRect{0, 0, 1000, 1000});
    desktop.SetMinimised(minimised, true);
    (void)behind;

    EXPECT_EQ(desktop.WindowsInFront(game, WindowRect{100, 100, 900, 700}), std::vector<WindowHandle>{cover});
    // Right and bottom exclusive: touching edges do not meet.
    EXPECT_TRUE(desktop.WindowsInFront(game, WindowRect{100, 100, 200, 200}).empty());
    EXPECT_EQ(desktop.WindowsInFront(game, WindowRect{100, 100, 901, 200}), (std::vector<WindowHandle>{beside}));
    desktop.BringToFront(game);
    EXPECT_TRUE(desktop.WindowsInFront(game, WindowRect{100, 100, 900, 700}).empty());
}

TEST(SimDesktop, EveryCallIsAnnouncedByName)
{
    SimDesktop desktop;
    const WindowHandle window = desktop.AddWindow("Game", "Game", WindowRect{0, 0, 500, 500});
    std::vector<std::string> calls;
    desktop.OnCall([&](const std::string& operation) {
        calls.push_back(operation);
        // The handler runs before the operation: what it changes is seen.
        if (operation == "WindowRectOf")
            desktop.DestroyWindow(window);
    });
    WindowRect rect;
    EXPECT_TRUE(desktop.IsWindow(window));
    EXPECT_FALSE(desktop.WindowRectOf(window, rect));
    desktop.AsyncKeyState(kVkLeftButton);
    EXPECT_EQ(calls, (std::vector<std::string>{"IsWindow", "WindowRectOf", "AsyncKeyState"}));
}

TEST(SimDesktop, BitmapsComeFromTheAddedPicturesOrANamedFolder)
{
    SimDesktop desktop;
    CxImage picture;
    picture.Create(3, 2, 24);
    desktop.AddBitmap(7, picture);
    CxImage loaded;
    EXPECT_TRUE(desktop.LoadBitmapById(7, loaded));
    EXPECT_EQ(loaded.Width(), 3);
    // No folder: no file is looked for, wherever the test runs.
    EXPECT_FALSE(desktop.LoadBitmapById(templates::kFleetPanelRed, loaded));
    EXPECT_FALSE(loaded.IsValid());
    desktop.SetBitmapFolder(BitmapFolder());
    EXPECT_TRUE(desktop.LoadBitmapById(templates::kFleetPanelRed, loaded));
    EXPECT_TRUE(loaded.IsValid());
}

TEST(SimDesktop, DesktopWindowIsNoneOfTheWindows)
{
    SimDesktop desktop(800, 600);
    WindowHandle first = desktop.AddWindow("First", "First", WindowRect{0, 0, 10, 10});
    WindowHandle desktopWindow = desktop.DesktopWindow();
    EXPECT_NE(desktopWindow, first);
    EXPECT_NE(desktopWindow, WindowHandle(0));
    EXPECT_TRUE(desktop.IsWindow(desktopWindow));
    EXPECT_EQ(desktop.WindowFromPoint(ScreenPoint{400, 300}), desktopWindow);
    WindowRect r;
    ASSERT_TRUE(desktop.WindowRectOf(desktopWindow, r));
    EXPECT_EQ(r, (WindowRect{0, 0, 800, 600}));
}

TEST(SimDesktop, TextsAreCutToTheBuffer)
{
    SimDesktop desktop;
    WindowHandle w = desktop.AddWindow("MozillaWindowClass", "A long title", WindowRect{0, 0, 10, 10});
    EXPECT_EQ(desktop.ClassNameOf(w, 8), "Mozilla");
    EXPECT_EQ(desktop.TitleOf(w, 0), "A long title");
    EXPECT_EQ(desktop.TitleOf(w, 250), "A long title");
    EXPECT_EQ(desktop.FindTopLevelWindow("mozillawindowclass", "a long title"), w);
    EXPECT_EQ(desktop.FindTopLevelWindow("MozillaWindowClass", "Other"), WindowHandle(0));
}

TEST(SimDesktop, ResizeKeepsThePositionAndTellsTheWindow)
{
    SimDesktop desktop;
    WindowHandle w = desktop.AddWindow("Game", "Game", WindowRect{40, 50, 140, 150});
    WindowRect told;
    desktop.OnResize(w, [&](WindowHandle, const WindowRect& r) { told = r; });
    ASSERT_TRUE(desktop.ResizeWindow(w, 853, 610));
    WindowRect now;
    ASSERT_TRUE(desktop.WindowRectOf(w, now));
    EXPECT_EQ(now, (WindowRect{40, 50, 893, 660}));
    EXPECT_EQ(told, now);
}

} // namespace
