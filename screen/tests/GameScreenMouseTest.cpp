// One click: where it lands, which records it sends, and that the pointer
// goes back. Carrying out action lists is tested with game pages in
// GameScreenActionsTest.cpp.

#include "screen/tests/GameScreenFixture.h"

namespace {

struct RecordedClick {
    MouseButton button;
    ScreenPoint windowPoint;
};

} // namespace

class ClickTest : public ReaderTest {
protected:
    ClickTest()
    {
        window = AddAppWindow("AppWindowClass", "Target", WindowRect{200, 150, 1000, 750});
        desktop.OnClick(window, [this](WindowHandle, const ClickEvent& e) {
            if (e.down)
                clicks.push_back(RecordedClick{e.button, e.windowPoint});
        });
        desktop.SetCursorPosition(ScreenPoint{1500, 900});
        desktop.ClearRecordedInput();
    }

    std::vector<uint32_t> MouseFlags() const
    {
        std::vector<uint32_t> flags;
        for (const InputRecord& r : desktop.RecordedInput())
            flags.push_back(r.mouse.flags);
        return flags;
    }

    WindowHandle window = 0;
    std::vector<RecordedClick> clicks;
};

TEST_F(ClickTest, AbsoluteMovesOnAFullHdScreen)
{
    struct Case {
        int32_t x, y, dx, dy;
    };
    const Case cases[] = {{0, 0, 0, 0}, {1919, 1079, 65535, 65535}, {1, 1, 34, 60}, {960, 540, 32784, 32797}};
    for (const Case& c : cases) {
        desktop.ClearRecordedInput();
        MoveMouseTo(c.x, c.y);
        ASSERT_EQ(desktop.RecordedInput().size(), 1u);
        const InputRecord& r = desktop.RecordedInput()[0];
        EXPECT_EQ(r.type, InputRecord::Mouse);
        EXPECT_EQ(r.mouse.flags, 0x8001u);
        EXPECT_EQ(r.mouse.dx, c.dx) << c.x;
        EXPECT_EQ(r.mouse.dy, c.dy) << c.y;
    }
}

TEST_F(ClickTest, WindowPointsAndBounds)
{
    Point screenPoint;
    ASSERT_TRUE(WindowToScreen(window, Point{10, 20}, screenPoint));
    EXPECT_EQ(screenPoint, (Point{210, 170}));
    // The window is 800 x 600: both bounds are inclusive.
    struct Case {
        int32_t x, y;
        bool inside;
    };
    const Case cases[] = {{0, 0, true},    {800, 600, true}, {801, 0, false},
                          {0, 601, false}, {-1, 5, false},   {5, -1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(PointInWindow(window, c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST_F(ClickTest, TargetsStayInsideTheRectangleAndOffItsRightAndBottomEdges)
{
    const Rect rect{100, 200, 106, 206};
    int32_t minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(ClickInRect(window, rect, 0, true, 20, 0));
        ASSERT_EQ(clicks.size(), size_t(i + 1));
        const ScreenPoint p = clicks.back().windowPoint;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    EXPECT_EQ(minX, 100);
    EXPECT_EQ(maxX, 105);
    EXPECT_EQ(minY, 200);
    EXPECT_EQ(maxY, 205);
}

TEST_F(ClickTest, OneClickSendsMoveDownUpAndPutsThePointerBack)
{
    ASSERT_TRUE(ClickInRect(window, Rect{10, 10, 20, 20}, 0, true, 20, 0));
    EXPECT_EQ(MouseFlags(), (std::vector<uint32_t>{0x8001, 0x0002, 0x0004, 0x8001}));
    // The press and release carry no position: they act where the pointer is.
    EXPECT_EQ(desktop.RecordedInput()[1].mouse.dx, 0);
    EXPECT_EQ(desktop.RecordedInput()[1].mouse.dy, 0);
    EXPECT_EQ(desktop.CursorPosition(), (ScreenPoint{1500, 900}));

    // Move delay, hold time of 8 to 15 ms, restore delay.
    const std::vector<uint32_t>& sleeps = desktop.Sleeps();
    ASSERT_EQ(sleeps.size(), 3u);
    EXPECT_EQ(sleeps[0], 0u);
    EXPECT_GE(sleeps[1], 8u);
    EXPECT_LE(sleeps[1], 15u);
    EXPECT_EQ(sleeps[2], 20u);

    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].button, MouseButton::Primary);
}

TEST_F(ClickTest, WithoutRestoreThePointerStaysOnTheTarget)
{
    ASSERT_TRUE(ClickInRect(window, Rect{10, 10, 11, 11}, 0, false, 20, 5));
    EXPECT_EQ(MouseFlags(), (std::vector<uint32_t>{0x8001, 0x0002, 0x0004}));
    EXPECT_EQ(desktop.CursorPosition(), (ScreenPoint{210, 160}));
    EXPECT_EQ(desktop.Sleeps().front(), 5u);
}

TEST_F(ClickTest, ButtonRecordsFollowTheSwapSetting)
{
    struct Case {
        bool swapped;
        int button;
        uint32_t down, up;
        MouseButton seen;
    };
    const Case cases[] = {
        {false, 0, 0x0002, 0x0004, MouseButton::Primary},  {false, 1, 0x0008, 0x0010, MouseButton::Secondary},
        {true, 0, 0x0008, 0x0010, MouseButton::Primary},   {true, 1, 0x0002, 0x0004, MouseButton::Secondary},
        {true, 2, 0x0020, 0x0040, MouseButton::Middle},
    };
    for (const Case& c : cases) {
        desktop.SetButtonsSwapped(c.swapped);
        desktop.ClearRecordedInput();
        clicks.clear();
        ASSERT_TRUE(ClickInRect(window, Rect{10, 10, 20, 20}, c.button, true, 20, 0));
        EXPECT_EQ(MouseFlags(), (std::vector<uint32_t>{0x8001, c.down, c.up, 0x8001}))
            << "swapped " << c.swapped << " button " << c.button;
        ASSERT_EQ(clicks.size(), 1u);
        EXPECT_EQ(clicks[0].button, c.seen);
    }
}

TEST_F(ClickTest, AClosedWindowGetsNothing)
{
    desktop.DestroyWindow(window);
    EXPECT_FALSE(ClickInRect(window, Rect{10, 10, 20, 20}, 0, true, 20, 0));
    EXPECT_TRUE(desktop.RecordedInput().empty());
}

TEST_F(ClickTest, AOneColumnRectangleIsClickedOnItsLeftEdge)
{
    ASSERT_TRUE(ClickInRect(window, Rect{40, 50, 40, 60}, 0, false, 0, 0));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].windowPoint.x, 40);
}
