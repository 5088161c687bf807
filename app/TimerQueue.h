#pragma once
// A single-threaded timer queue over the platform's tick counter, for places
// without window timers (the simulated desktop in tests). Expiries are
// delivered by DeliverDue on the calling thread, as a message pump delivers
// WM_TIMER: a timer that is late by several periods expires once, and its
// next period counts from that delivery.

#include "app/TimerService.h"

#include <functional>
#include <map>
#include <optional>

class TimerQueue : public TimerService {
public:
    using Handler = std::function<void(int id)>;

    explicit TimerQueue(Handler onExpiry);

    void StartTimer(int id, uint32_t elapseMs) override;
    void StopTimer(int id) override;

    bool IsRunning(int id) const { return m_timers.count(id) != 0; }
    // The elapse the timer was last started with; nullopt when it is stopped.
    std::optional<uint32_t> Elapse(int id) const;
    // Milliseconds until the earliest expiry (0 when one is due); nullopt
    // when no timer runs.
    std::optional<uint32_t> NextExpiryIn() const;

    // Delivers every timer that is due now, earliest first, one expiry each.
    // Handlers may start and stop timers and pump messages, which can call
    // DeliverDue again (nested), as window timers do.
    void DeliverDue();

private:
    struct Timer {
        uint32_t startTick;
        uint32_t elapseMs;
    };
    static uint32_t Now();

    Handler m_onExpiry;
    std::map<int, Timer> m_timers;
};
