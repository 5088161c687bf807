#include "app/StartupSeed.h"

#include "engine/Random.h"
#include "platform/Platform.h"

#include <cstdlib>

uint32_t StartupSeed(int64_t calendarSeconds, uint32_t tickCount)
{
    // The tick count spread over all 32 bits (Knuth's multiplicative hash),
    // so that nearby values of the two clocks cannot cancel out.
    return uint32_t(calendarSeconds) ^ (tickCount * 2654435761u);
}

void SeedThisThreadFromClock()
{
    Platform& platform = CurrentPlatform();
    const uint32_t seed = StartupSeed(platform.CalendarTime(), platform.TickCount());
    std::srand(seed);
    SeedRandom(seed);
}
