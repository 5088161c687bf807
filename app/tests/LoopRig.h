#pragma once
// A loop controller on the simulated desktop: its timers are a TimerQueue on
// the desktop's clock, delivered whenever messages are pumped (so a pause
// inside a step runs timer ticks nested, as window timers do), and the clock
// is moved by the test from one expiry to the next. The main dialog is a
// window on the desktop with its AutoPlay button as a child.

#include "app/LoopController.h"
#include "app/TimerQueue.h"
#include "app/tests/LoopFakes.h"
#include "platform/SimDesktop.h"

#include <algorithm>
#include <functional>

class LoopRig {
public:
    LoopRig(SimDesktop& desktop, GameReader& reader, ShotAdvisor& advisor)
        : desktop(desktop), timers([this](int id) {
              if (onExpiry)
                  onExpiry(id);
              controller.OnTimer(id);
          }),
          controller(reader, advisor, hint, view, timers)
    {
        const WindowRect d = view.dialog;
        dialogWindow = desktop.AddWindow("#32770", "Keelmate", d);
        const WindowRect b = view.autoPlayRect;
        view.autoPlayButton = desktop.AddChild(
            dialogWindow, "Button", "AutoPlay",
            WindowRect{d.left + b.left, d.top + b.top, d.left + b.right, d.top + b.bottom});
        mainDialogWindow = dialogWindow;
        desktop.OnPump([this] { timers.DeliverDue(); });
    }
    ~LoopRig() { desktop.OnPump(nullptr); }

    // Moves the clock by ms, delivering every expiry on the way. Before time
    // moves, beforeAdvance runs (a test waits there for a real search).
    void RunFor(uint32_t ms)
    {
        const uint32_t start = desktop.TickCount();
        for (;;) {
            if (beforeAdvance)
                beforeAdvance();
            timers.DeliverDue();
            const uint32_t elapsed = desktop.TickCount() - start;
            if (elapsed >= ms)
                return;
            const uint32_t next = timers.NextExpiryIn().value_or(ms - elapsed);
            desktop.AdvanceClock(std::min(std::max(next, 1u), ms - elapsed));
        }
    }

    // Runs until done() holds, checked after every expiry; false when it
    // did not within mostMs.
    bool RunUntil(const std::function<bool()>& done, uint32_t mostMs)
    {
        const uint32_t start = desktop.TickCount();
        while (!done()) {
            if (uint32_t(desktop.TickCount() - start) >= mostMs)
                return false;
            const uint32_t next = timers.NextExpiryIn().value_or(mostMs);
            RunFor(std::max(next, 1u));
        }
        return true;
    }

    // The cursor over the AutoPlay button, or well away from the dialog.
    ScreenPoint OverAutoPlayButton() const
    {
        const WindowRect b = view.autoPlayRect;
        return ScreenPoint{view.dialog.left + (b.left + b.right) / 2, view.dialog.top + (b.top + b.bottom) / 2};
    }

    SimDesktop& desktop;
    RecordingView view;
    RecordingHint hint;
    TimerQueue timers;
    LoopController controller;
    WindowHandle dialogWindow = 0;
    std::function<void()> beforeAdvance;
    std::function<void(int id)> onExpiry; // sees every expiry before the controller
};
