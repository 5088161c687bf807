#include "app/TimerQueue.h"

#include "platform/Platform.h"

#include <algorithm>
#include <vector>

TimerQueue::TimerQueue(Handler onExpiry) : m_onExpiry(std::move(onExpiry)) {}

uint32_t TimerQueue::Now()
{
    return CurrentPlatform().TickCount();
}

void TimerQueue::StartTimer(int id, uint32_t elapseMs)
{
    m_timers[id] = Timer{Now(), elapseMs};
}

void TimerQueue::StopTimer(int id)
{
    m_timers.erase(id);
}

std::optional<uint32_t> TimerQueue::Elapse(int id) const
{
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return std::nullopt;
    return it->second.elapseMs;
}

std::optional<uint32_t> TimerQueue::NextExpiryIn() const
{
    const uint32_t now = Now();
    std::optional<uint32_t> next;
    for (const auto& [id, timer] : m_timers) {
        // Unsigned differences: the tick counter may wrap between start and now.
        const uint32_t elapsed = now - timer.startTick;
        const uint32_t left = elapsed >= timer.elapseMs ? 0 : timer.elapseMs - elapsed;
        if (!next || left < *next)
            next = left;
    }
    return next;
}

void TimerQueue::DeliverDue()
{
    // The timers due on entry, most overdue first; each expires once here.
    const uint32_t now = Now();
    std::vector<std::pair<uint32_t, int>> due; // (overdue ms, id)
    for (const auto& [id, timer] : m_timers) {
        // Unsigned differences: the tick counter may wrap between start and now.
        const uint32_t elapsed = now - timer.startTick;
        if (elapsed >= timer.elapseMs)
            due.emplace_back(elapsed - timer.elapseMs, id);
    }
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    for (const auto& entry : due) {
        // An earlier handler may have stopped or restarted this timer.
        auto it = m_timers.find(entry.second);
        if (it == m_timers.end() || uint32_t(Now() - it->second.startTick) < it->second.elapseMs)
            continue;
        it->second.startTick = Now();
        m_onExpiry(entry.second);
    }
}
