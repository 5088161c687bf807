#include "platform/PointerAndWaiting.h"

#include "platform/Platform.h"

#include <cmath>

bool IsMouseButtonDown(bool secondary)
{
    Platform& platform = CurrentPlatform();
    // The physical right button is wanted for the secondary button, or for
    // the primary one when the buttons are swapped.
    bool right = secondary != platform.MouseButtonsSwapped();
    // Only the sign bit counts: "pressed since the last call" is ignored.
    return platform.AsyncKeyState(right ? kVkRightButton : kVkLeftButton) < 0;
}

float PointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Differences in 64 bits so far-apart points cannot overflow.
    double dx = double(int64_t(x2) - x1);
    double dy = double(int64_t(y2) - y1);
    return float(std::sqrt(dx * dx + dy * dy));
}

void PumpMessages()
{
    CurrentPlatform().PumpPendingMessages();
}

void WaitPumping(uint32_t ms)
{
    Platform& platform = CurrentPlatform();
    const uint32_t start = platform.TickCount();
    while (uint32_t(platform.TickCount() - start) < ms) {
        PumpMessages();
        platform.Sleep(1);
    }
}
