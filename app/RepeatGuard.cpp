#include "app/RepeatGuard.h"

#include "game/Actions.h"

#include <algorithm>

bool ActedReading::operator==(const ActedReading& other) const
{
    if (state != other.state || actions != other.actions)
        return false;
    const bool fires = std::find(actions.begin(), actions.end(), kFireAction) != actions.end();
    return !fires || shot == other.shot;
}

bool RepeatGuard::Holds(const ActedReading& reading, uint32_t nowMs) const
{
    // Unsigned difference: right across the tick counter's wrap.
    return !reading.actions.empty() && reading == m_last && nowMs - m_at < kRepeatAfterMs;
}

void RepeatGuard::Performed(const ActedReading& reading, uint32_t nowMs)
{
    if (reading.actions.empty())
        return;
    m_last = reading;
    m_at = nowMs;
}
