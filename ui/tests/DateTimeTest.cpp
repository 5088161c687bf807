#include "ui/framework/DateTime.h"

#include "platform/SimDesktop.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTime, DayCountsOfKnownDates)
{
    struct Case {
        int y, mo, d, h, mi, s;
        double days;
    };
    const Case cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},     {1900, 1, 1, 0, 0, 0, 2.0},    {2000, 1, 1, 0, 0, 0, 36526.0},
        {2000, 1, 1, 12, 0, 0, 36526.5},  {2024, 2, 29, 6, 0, 0, 45351.25},
        {1899, 12, 29, 6, 0, 0, -1.25}, // before the zero date the fraction counts away from zero
    };
    for (const Case& c : cases) {
        const CDateTime t = CDateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_TRUE(t.IsValid());
        EXPECT_DOUBLE_EQ(t.Days(), c.days) << c.y << "-" << c.mo << "-" << c.d;
    }
}

TEST(DateTime, OutOfRangePartsAreInvalid)
{
    EXPECT_FALSE(CDateTime::FromParts(2023, 2, 29, 0, 0, 0).IsValid());
    EXPECT_FALSE(CDateTime::FromParts(2024, 13, 1, 0, 0, 0).IsValid());
    EXPECT_FALSE(CDateTime::FromParts(2024, 1, 1, 24, 0, 0).IsValid());
    EXPECT_FALSE(CDateTime::FromParts(99, 1, 1, 0, 0, 0).IsValid());
    EXPECT_TRUE(CDateTime().IsValid()); // the zero date
    EXPECT_EQ(CDateTime().Days(), 0.0);
}

TEST(DateTime, SecondsBetweenTimes)
{
    const CDateTime start = CDateTime::FromParts(2024, 3, 31, 23, 59, 58);
    EXPECT_EQ(CDateTime::FromParts(2024, 4, 1, 0, 0, 3).SecondsSince(start), 5);
    EXPECT_EQ(start.SecondsSince(CDateTime::FromParts(2024, 4, 1, 0, 0, 3)), -5);
    // Across the zero date, where the day count's fraction turns round.
    EXPECT_EQ(CDateTime::FromParts(1899, 12, 30, 0, 0, 10).SecondsSince(
                  CDateTime::FromParts(1899, 12, 29, 23, 59, 50)),
              20);
    EXPECT_EQ(start.SecondsSince(CDateTime(0.0, CDateTime::invalid)), 0);
}

TEST(DateTime, NowComesFromThePlatform)
{
    SimDesktop desktop;
    ScopedPlatform use(desktop);
    LocalDateTime now;
    now.year = 2024;
    now.month = 5;
    now.day = 17;
    now.hour = 18;
    desktop.SetLocalTime(now);
    EXPECT_DOUBLE_EQ(CDateTime::Now().Days(), CDateTime::FromParts(2024, 5, 17, 18, 0, 0).Days());
}

} // namespace
