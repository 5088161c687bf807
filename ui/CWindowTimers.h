#pragma once
// The game loop's timers as window timers of one window: each expiry arrives
// there as WM_TIMER with the timer's id, which the window hands back to the
// loop. SetTimer under an id that is running replaces that timer, as the
// loop expects.

#include "app/TimerService.h"
#include "ui/framework/Win32.h"

class CWindowTimers : public TimerService {
public:
    // The window that receives the timers; nothing is started before.
    void Attach(HWND window) { m_window = window; }

    void StartTimer(int id, uint32_t elapseMs) override;
    void StopTimer(int id) override;

private:
    HWND m_window = nullptr;
};
