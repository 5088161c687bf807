#pragma once
// A date and time of day as a day count with fraction since midnight of
// 30 December 1899 (the system's automation date), with a valid/invalid
// status. Portable: the current time comes from the platform interface.

#include <cstdint>

class CDateTime {
public:
    enum Status { valid = 0, invalid = 1 };

    // The zero date (30 December 1899, midnight), valid.
    CDateTime() = default;
    CDateTime(double days, Status status) : m_days(days), m_status(status) {}

    // A calendar date and time; invalid (and zero) when a part is out of range
    // or the year is outside 100..9999.
    static CDateTime FromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                               int32_t second);
    // The platform's local date and time now.
    static CDateTime Now();

    double Days() const { return m_days; }
    Status GetStatus() const { return m_status; }
    bool IsValid() const { return m_status == valid; }

    // Whole seconds from earlier to this, rounded to the nearest second
    // (negative when earlier is later); 0 when either is invalid.
    int64_t SecondsSince(const CDateTime& earlier) const;

private:
    double m_days = 0.0;
    Status m_status = valid;
};
