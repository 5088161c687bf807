#include "platform/PointerAndWaiting.h"
#include "platform/SimDesktop.h"

#include <gtest/gtest.h>

namespace {

TEST(PointerAndWaiting, IsMouseButtonDownFollowsSwappedButtons)
{
    struct Case {
        bool swapped;
        int heldPhysical; // 0 left, 1 right, -1 none
        bool primaryDown;
        bool secondaryDown;
    };
    const Case cases[] = {
        {false, -1, false, false}, {false, 0, true, false}, {false, 1, false, true},
        {true, -1, false, false},  {true, 0, false, true},  {true, 1, true, false},
    };
    for (const Case& c : cases) {
        SimDesktop desktop;
        ScopedPlatform use(desktop);
        desktop.SetButtonsSwapped(c.swapped);
        if (c.heldPhysical >= 0)
            desktop.SetPhysicalButton(c.heldPhysical, true);
        SCOPED_TRACE(testing::Message() << "swapped " << c.swapped << " held " << c.heldPhysical);
        EXPECT_EQ(IsMouseButtonDown(false), c.primaryDown);
        EXPECT_EQ(IsMouseButtonDown(true), c.secondaryDown);
    }
}

TEST(PointerAndWaiting, IsMouseButtonDownIgnoresAPressAlreadyReleased)
{
    SimDesktop desktop;
    ScopedPlatform use(desktop);
    desktop.SetPhysicalButton(0, true);
    desktop.SetPhysicalButton(0, false); // leaves only the "pressed since" bit
    EXPECT_FALSE(IsMouseButtonDown(false));
}

TEST(PointerAndWaiting, PointDistance)
{
    struct Case {
        int32_t x1, y1, x2, y2;
        float expected;
    };
    const Case cases[] = {
        {0, 0, 9, 12, 15.0f},
        {0, 0, 3, 4, 5.0f},
        {10, 10, 10, 10, 0.0f},
        {5, 7, -4, -5, 15.0f},
        // Far apart: the squared sum does not fit in 32 bits.
        {-2000000000, 0, 2000000000, 0, 4.0e9f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PointDistance(c.x1, c.y1, c.x2, c.y2), c.expected)
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
}

TEST(PointerAndWaiting, WaitPumpingWaitsTheFullTimeWhileDispatching)
{
    struct Case {
        uint32_t startTick;
        uint32_t ms;
    };
    // The second case crosses the wrap of the 32-bit tick counter.
    const Case cases[] = {{1000, 250}, {0xFFFFFFF0u, 100}, {0, 1}};
    for (const Case& c : cases) {
        SimDesktop desktop;
        ScopedPlatform use(desktop);
        desktop.SetTickCount(c.startTick);
        WaitPumping(c.ms);
        uint32_t waited = desktop.TickCount() - c.startTick;
        EXPECT_GE(waited, c.ms) << "from " << c.startTick;
        EXPECT_LT(waited, c.ms + 5) << "from " << c.startTick;
        EXPECT_GE(desktop.PumpCount(), int32_t(c.ms)) << "from " << c.startTick;
        for (uint32_t s : desktop.Sleeps())
            EXPECT_EQ(s, 1u);
    }
}

TEST(PointerAndWaiting, WaitPumpingZeroReturnsAtOnce)
{
    SimDesktop desktop;
    ScopedPlatform use(desktop);
    WaitPumping(0);
    EXPECT_EQ(desktop.PumpCount(), 0);
    EXPECT_TRUE(desktop.Sleeps().empty());
}

TEST(PointerAndWaiting, PumpMessagesRunsEverythingQueuedIncludingWorkPostedMeanwhile)
{
    SimDesktop desktop;
    ScopedPlatform use(desktop);
    std::vector<int> order;
    desktop.PostMessageTask([&] {
        order.push_back(1);
        desktop.PostMessageTask([&] { order.push_back(3); });
    });
    desktop.PostMessageTask([&] { order.push_back(2); });
    PumpMessages();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    PumpMessages();
    EXPECT_EQ(order.size(), 3u);
}

} // namespace
