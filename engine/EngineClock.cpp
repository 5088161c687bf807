#include "engine/EngineClock.h"

#include <chrono>
#include <ctime>

EngineClock EngineClock::Real()
{
    EngineClock clock;
    clock.tickCount = [] {
        auto now = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    };
    clock.calendarSeconds = [] { return static_cast<uint32_t>(std::time(nullptr)); };
    return clock;
}
