#pragma once
// The main dialog's timers, keyed by small ids. On Windows they are window
// timers (SetTimer/KillTimer) whose WM_TIMER messages the dialog hands to
// LoopController::OnTimer; elsewhere a TimerQueue does the same.

#include "app/TimerIds.h"
#include "game/PlaySpeed.h"

#include <cstdint>

// Elapses of the loop's timers besides those of TimerIds.h; after the first
// step the step period is StepPeriodMs(playSpeed).
constexpr uint32_t kFirstStepMs = 500;
constexpr uint32_t kClockMs = 1000;
constexpr uint32_t kForegroundCheckMs = 500;
constexpr uint32_t kForegroundGraceMs = 3000;
constexpr uint32_t kSearchPollMs = 20;

class TimerService {
public:
    virtual ~TimerService() = default;
    // Starts the timer `id`, which then expires every elapseMs until stopped;
    // starting an id that is already running replaces that timer.
    virtual void StartTimer(int id, uint32_t elapseMs) = 0;
    // Stops the timer `id`; stopping one that is not running does nothing.
    virtual void StopTimer(int id) = 0;
};
