#pragma once

#include <cstdint>
#include <functional>

// The two clocks the search reads: a 32-bit millisecond tick count for its
// time budget (elapsed time is an unsigned difference, so it survives the
// wrap) and the calendar time in whole seconds that seeds its random values.
// Tests and benchmarks replace them; both are called on the search thread.
struct EngineClock {
    std::function<uint32_t()> tickCount;
    std::function<uint32_t()> calendarSeconds;

    // A steady millisecond clock truncated to 32 bits, and time(nullptr).
    static EngineClock Real();
};
