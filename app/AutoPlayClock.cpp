#include "app/AutoPlayClock.h"

#include "platform/CivilDate.h"

#include <cstdio>

std::optional<uint32_t> PlayTimeLimitMs(int32_t playTime)
{
    constexpr uint32_t kHourMs = 3600000;
    constexpr uint32_t kHours[] = {1, 2, 4, 8, 16, 24};
    if (playTime < 0 || playTime >= int32_t(sizeof kHours / sizeof kHours[0]))
        return std::nullopt;
    return kHours[playTime] * kHourMs;
}

int64_t LocalMilliseconds(const LocalDateTime& time)
{
    const int64_t days = DaysFromCivil(time.year, time.month, time.day);
    const int64_t seconds = ((days * 24 + time.hour) * 60 + time.minute) * 60 + time.second;
    return seconds * 1000 + time.milliseconds;
}

std::string ClockText(const LocalDateTime& start, const LocalDateTime& now)
{
    constexpr int64_t kDayMs = 86400000;
    int64_t span = (LocalMilliseconds(now) - LocalMilliseconds(start)) % kDayMs;
    if (span < 0)
        span += kDayMs; // a clock set back: the time of day before midnight
    const int64_t seconds = span / 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(seconds / 3600), int(seconds / 60 % 60),
                  int(seconds % 60));
    return text;
}
