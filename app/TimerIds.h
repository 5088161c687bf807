#pragma once
// Window timers of the main dialog, by id.

#include <cstdint>

enum MainDialogTimer : uintptr_t {
    IDT_TRAY_HIDE = 103,
    IDT_MONITOR = 104,
    IDT_AUTOPLAY_STEP = 105,
    IDT_PLAY_TIME = 106,
    IDT_CLOCK = 107,
    IDT_CLOCK_ENABLE = 108,
    IDT_KEEP_FOREGROUND = 109,
    IDT_HINT_WAIT = 110,
    IDT_SHOT_WAIT = 112,
};

// Every timer above, for stopping them all at once.
constexpr MainDialogTimer kMainDialogTimers[] = {
    IDT_TRAY_HIDE, IDT_MONITOR,         IDT_AUTOPLAY_STEP, IDT_PLAY_TIME, IDT_CLOCK,
    IDT_CLOCK_ENABLE, IDT_KEEP_FOREGROUND, IDT_HINT_WAIT,     IDT_SHOT_WAIT,
};

constexpr uint32_t kMonitorPeriodMs = 500;
constexpr uint32_t kClockEnableDelayMs = 60000;
constexpr uint32_t kTrayHideDelayMs = 100;
