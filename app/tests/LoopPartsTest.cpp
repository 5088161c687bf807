// The loop's small parts on their own: the timer queue, the hold-to-stop
// gesture, the play-time table and the clock line.

#include "app/AutoPlayClock.h"
#include "app/HoldToStop.h"
#include "app/StartupSeed.h"
#include "app/TimerQueue.h"
#include "engine/Random.h"
#include "platform/SimDesktop.h"
#include "screen/GameScreen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fires the queue at every millisecond of a span and records (tick, id).
struct QueueRun {
    explicit QueueRun(uint32_t startTick) : use(desktop) { desktop.SetTickCount(startTick); }
    void Run(uint32_t ms)
    {
        for (uint32_t i = 0; i < ms; ++i) {
            desktop.AdvanceClock(1);
            queue.DeliverDue();
        }
    }
    SimDesktop desktop;
    ScopedPlatform use;
    std::vector<std::pair<uint32_t, int>> fired;
    TimerQueue queue{[this](int id) { fired.emplace_back(desktop.TickCount(), id); }};
};

TEST(TimerQueue, RestartReplacesStopEndsAndPeriodsRepeat)
{
    struct Case {
        const char* what;
        uint32_t restartAt;     // ms after the first start; 0: no restart
        uint32_t restartElapse; // 0 with restartAt set: stop instead
        std::vector<uint32_t> expiries; // ms after the first start, within 1000 ms
    };
    const Case cases[] = {
        {"periodic", 0, 0, {300, 600, 900}},
        {"restart replaces the running timer", 200, 500, {700}},
        {"restart with a shorter elapse", 250, 100, {350, 450, 550, 650, 750, 850, 950}},
        {"stop", 200, 0, {}},
    };
    for (const uint32_t base : {1000u, 0xFFFFFF00u}) { // the second run crosses the tick counter's wrap
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " from " << base);
            QueueRun run(base);
            run.queue.StartTimer(7, 300);
            if (c.restartAt) {
                run.Run(c.restartAt);
                if (c.restartElapse)
                    run.queue.StartTimer(7, c.restartElapse);
                else
                    run.queue.StopTimer(7);
            }
            run.Run(1000 - c.restartAt);
            std::vector<uint32_t> seen;
            for (const auto& [tick, id] : run.fired) {
                EXPECT_EQ(id, 7);
                seen.push_back(tick - base);
            }
            EXPECT_EQ(seen, c.expiries);
        }
    }
}

TEST(TimerQueue, ALateTimerExpiresOnceAndCountsOnFromThatDelivery)
{
    QueueRun run(5000);
    run.queue.StartTimer(1, 100);
    run.desktop.AdvanceClock(1050); // ten periods pass unseen
    run.queue.DeliverDue();
    ASSERT_EQ(run.fired.size(), 1u);
    EXPECT_EQ(*run.queue.NextExpiryIn(), 100u);
}

TEST(TimerQueue, HandlersMayStopAndStartTimersAndNestDeliveries)
{
    SimDesktop desktop;
    ScopedPlatform use(desktop);
    std::vector<int> order;
    TimerQueue* self = nullptr;
    TimerQueue queue([&](int id) {
        order.push_back(id);
        if (id == 1) {
            self->StopTimer(2);       // due as well, but stopped before its turn
            self->StartTimer(3, 10);
            desktop.AdvanceClock(10); // a pause inside the handler...
            self->DeliverDue();       // ...whose pump delivers timer 3 nested
        }
    });
    self = &queue;
    queue.StartTimer(1, 50);
    queue.StartTimer(2, 60);
    desktop.AdvanceClock(70);
    queue.DeliverDue();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_FALSE(queue.IsRunning(2));
    EXPECT_EQ(queue.Elapse(3), 10u);
    EXPECT_EQ(queue.NextExpiryIn(), 10u);
    queue.StopTimer(1);
    queue.StopTimer(3);
    EXPECT_FALSE(queue.NextExpiryIn().has_value());
}

TEST(HoldToStop, MoveLimitAndDuration)
{
    struct Case {
        ScreenPoint moveTo; // from the anchor (100, 100), 10 ms after the hold began
        uint32_t heldMs;    // from the start of the hold to the last sample
        bool stops;
    };
    // Distances: (14, 5) is 14.87, (9, 12) exactly 15.0, (15, 1) 15.03 pixels.
    const Case cases[] = {
        {{114, 105}, 3000, true},  {{109, 112}, 3000, true},  {{115, 101}, 3000, false},
        {{114, 105}, 2999, false}, {{109, 112}, 2999, false}, {{100, 100}, 3000, true},
    };
    for (const uint32_t base : {0u, 0xFFFFFE00u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "move to " << c.moveTo.x << "," << c.moveTo.y << " held "
                                            << c.heldMs << " from " << base);
            HoldToStop hold;
            EXPECT_FALSE(hold.Sample(true, ScreenPoint{100, 100}, base - 5000)); // a new anchor
            EXPECT_FALSE(hold.Sample(false, ScreenPoint{}, base)); // released: a hold counts from here
            EXPECT_FALSE(hold.Sample(true, c.moveTo, base + 10));  // a move of more than 15 restarts it
            EXPECT_EQ(hold.Sample(true, c.moveTo, base + c.heldMs), c.stops);
        }
    }
}

TEST(AutoPlayClock, PlayTimeTable)
{
    const std::pair<int32_t, uint32_t> limits[] = {{0, 3600000u},  {1, 7200000u},  {2, 14400000u},
                                                   {3, 28800000u}, {4, 57600000u}, {5, 86400000u}};
    for (const auto& [playTime, ms] : limits)
        EXPECT_EQ(PlayTimeLimitMs(playTime), ms) << playTime;
    for (const int32_t none : {6, 7, -1})
        EXPECT_FALSE(PlayTimeLimitMs(none).has_value()) << none;
}

TEST(AutoPlayClock, SpanAsTimeOfDay)
{
    struct Case {
        LocalDateTime start, now;
        const char* text;
    };
    const Case cases[] = {
        {{2024, 5, 1, 10, 0, 0, 0}, {2024, 5, 1, 10, 0, 5, 0}, "00:00:05"},
        {{2024, 5, 1, 10, 0, 0, 600}, {2024, 5, 1, 10, 0, 5, 500}, "00:00:04"},
        {{2024, 2, 28, 23, 59, 30, 0}, {2024, 2, 29, 1, 2, 3, 0}, "01:02:33"}, // over midnight, a leap day
        {{2023, 12, 31, 22, 0, 0, 0}, {2024, 1, 1, 21, 59, 59, 0}, "23:59:59"},
        {{2024, 5, 1, 10, 0, 0, 0}, {2024, 5, 3, 11, 0, 1, 0}, "01:00:01"}, // whole days dropped
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockText(c.start, c.now), c.text);
}

} // namespace

// The click offsets of a run that started at `calendarSeconds` with the
// system up for `tickCount` ms: the dialog thread is seeded as at start-up,
// then clicks a 100 x 100 target a few times.
static std::vector<ScreenPoint> ClicksOfARunStartedAt(int64_t calendarSeconds, uint32_t tickCount)
{
    SimDesktop desktop;
    ScopedPlatform installed(desktop);
    desktop.SetCalendarTime(calendarSeconds);
    desktop.SetTickCount(tickCount);
    const WindowHandle window = desktop.AddWindow("Target", "Target", WindowRect{100, 100, 500, 500});
    std::vector<ScreenPoint> clicks;
    desktop.OnClick(window, [&](WindowHandle, const ClickEvent& e) {
        if (e.down)
            clicks.push_back(e.windowPoint);
    });
    SeedThisThreadFromClock();
    for (int i = 0; i < 4; ++i)
        ClickInRect(window, Rect{50, 50, 150, 150}, 0, false, 0, 0);
    SeedRandom(1); // the other tests' fixed sequence
    return clicks;
}

TEST(StartupSeed, StartUpsAtDifferentTimesClickAtDifferentOffsets)
{
    const std::vector<ScreenPoint> first = ClicksOfARunStartedAt(1700000000, 500000);
    ASSERT_EQ(first.size(), 4u);
    // The same clocks give the same clicks: the offsets come from the seed.
    EXPECT_EQ(ClicksOfARunStartedAt(1700000000, 500000), first);
    // A second later, or a millisecond later: other offsets.
    EXPECT_NE(ClicksOfARunStartedAt(1700000001, 500000), first);
    EXPECT_NE(ClicksOfARunStartedAt(1700000000, 500001), first);
}
