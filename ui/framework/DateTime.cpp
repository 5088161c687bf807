#include "ui/framework/DateTime.h"

#include "platform/CivilDate.h"
#include "platform/Platform.h"

#include <cmath>

namespace {

bool IsLeap(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t DaysInMonth(int32_t year, int32_t month)
{
    static const int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// 30 December 1899 counted from 1 January 1970.
const int64_t kEpochOffset = DaysFromCivil(1899, 12, 30);

} // namespace

CDateTime CDateTime::FromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                               int32_t second)
{
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return CDateTime(0.0, invalid);
    const double whole = double(DaysFromCivil(year, month, day) - kEpochOffset);
    const double fraction = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    // Before the zero date the fraction counts forward from the day's start
    // while the day count is negative: -1.25 is 29 December 1899, 06:00.
    return CDateTime(whole >= 0 ? whole + fraction : whole - fraction, valid);
}

CDateTime CDateTime::Now()
{
    const LocalDateTime now = CurrentPlatform().LocalTime();
    return FromParts(now.year, now.month, now.day, now.hour, now.minute, now.second);
}

int64_t CDateTime::SecondsSince(const CDateTime& earlier) const
{
    if (!IsValid() || !earlier.IsValid())
        return 0;
    // Put both on a straight time line: before the zero date the fraction
    // runs the other way.
    auto linear = [](double days) {
        if (days >= 0)
            return days;
        const double whole = std::ceil(days);
        return whole + (whole - days);
    };
    return int64_t(std::llround((linear(m_days) - linear(earlier.m_days)) * 86400.0));
}
