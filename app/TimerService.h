#pragma once
// The main dialog's timers, keyed by small ids. On Windows they are window
// timers (SetTimer/KillTimer) whose WM_TIMER messages the dialog hands to
// LoopController::OnTimer; elsewhere a TimerQueue does the same.

#include <cstdint>

// Timer ids of the game loop and their fixed elapses.
enum LoopTimerId : int {
    IDT_TRAY_HIDE = 103,       // one-shot: hides the minimised dialog to the tray
    IDT_MONITOR = 104,         // watches the game for the dialog's whole life
    IDT_AUTOPLAY_STEP = 105,   // one auto-play step, re-armed while auto-play is on
    IDT_PLAY_TIME = 106,       // one-shot: the chosen play time is over
    IDT_CLOCK = 107,           // periodic: the auto-play clock line
    IDT_CLOCK_ENABLE = 108,    // one-shot: the clock line may be written from now on
    IDT_KEEP_FOREGROUND = 109, // keeps the game window in front during auto-play
    IDT_HINT_WAIT = 110,       // polls for the end of a Show Hint search
    IDT_SHOT_WAIT = 112,       // polls for the end of an auto-play step's search
};

constexpr uint32_t kTrayHideMs = 100;
constexpr uint32_t kMonitorMs = 500;
constexpr uint32_t kFirstStepMs = 500;
constexpr uint32_t kStepUnitMs = 301; // the step period is playSpeed times this
constexpr uint32_t kClockMs = 1000;
constexpr uint32_t kClockEnableMs = 60000;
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
