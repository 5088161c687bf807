// The benchmark's clocks: the CPU time of a thread and the work-driven tick
// count of the engine's searches.
#include "bench/engine_bench.h"

#include <ctime>

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

EngineClock WorkClock::Clock() const
{
    std::shared_ptr<Shared> shared = m_shared;
    EngineClock clock;
    clock.tickCount = [shared] { return static_cast<uint32_t>(shared->readings++ / kReadingsPerMs); };
    clock.calendarSeconds = [shared] { return shared->seed; };
    return clock;
}
