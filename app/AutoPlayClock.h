#pragma once
// The play-time limits and the auto-play clock line.

#include "platform/Platform.h"

#include <cstdint>
#include <optional>
#include <string>

// The index of the "no limit" play time.
constexpr int32_t kNoPlayTimeLimit = 6;

// The elapse of the play-time timer for a playTime setting: 1, 2, 4, 8, 16
// or 24 hours for 0..5; nullopt for anything else.
std::optional<uint32_t> PlayTimeLimitMs(int32_t playTime);

// Milliseconds from 1970-01-01 00:00 to a local date and time, in the
// proleptic Gregorian calendar.
int64_t LocalMilliseconds(const LocalDateTime& time);

// The span from start to now as a time of day, "%H:%M:%S": whole days are
// dropped and the seconds are whole seconds.
std::string ClockText(const LocalDateTime& start, const LocalDateTime& now);
