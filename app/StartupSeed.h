#pragma once
// The dialog thread's random sequences, seeded from the clock once at
// start-up: the offsets of the clicks inside their targets and the button
// hold times differ from run to run, so no two runs click alike.

#include <cstdint>

// The seed for a start-up at calendarSeconds (time()) and tickCount
// (milliseconds since the system started): two start-ups a second or a
// millisecond apart get different seeds.
uint32_t StartupSeed(int64_t calendarSeconds, uint32_t tickCount);

// Seeds the calling thread's sequence (the one the clicks draw from) and the
// C runtime's generator from the current platform's clock.
void SeedThisThreadFromClock();
