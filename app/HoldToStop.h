#pragma once
// The hold-to-stop gesture of auto-play: the primary mouse button held down,
// with the cursor staying within 15 pixels of where the hold began, for three
// seconds. It is sampled only at the auto-play step ticks.

#include "platform/Platform.h"

#include <cstdint>

constexpr float kHoldMoveLimit = 15.0f; // a move of exactly this much keeps the hold
constexpr uint32_t kHoldToStopMs = 3000;

class HoldToStop {
public:
    // One sample at a step tick: held is true while the primary button is
    // down and auto-play is on. True once the hold has lasted kHoldToStopMs.
    bool Sample(bool held, ScreenPoint cursor, uint32_t now);

    ScreenPoint Anchor() const { return m_anchor; }

private:
    ScreenPoint m_anchor{0, 0};
    uint32_t m_sinceTick = 0;
    bool m_sinceSet = false; // m_sinceTick starts at the first sample
};
