#include "app/HoldToStop.h"

#include "app/LoopState.h"

bool HoldToStop::Sample(bool held, ScreenPoint cursor, uint32_t now)
{
    if (!m_sinceSet) {
        m_sinceTick = now;
        m_sinceSet = true;
    }
    if (!held) {
        // The anchor stays: a new hold is measured from wherever it is.
        m_sinceTick = now;
        return false;
    }
    if (PointDistance(m_anchor.x, m_anchor.y, cursor.x, cursor.y) > kHoldMoveLimit) {
        m_anchor = cursor;
        m_sinceTick = now;
    }
    // Unsigned difference: the hold may span the wrap of the tick counter.
    return uint32_t(now - m_sinceTick) >= kHoldToStopMs;
}
