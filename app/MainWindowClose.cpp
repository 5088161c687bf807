#include "app/MainWindowClose.h"

#include "app/Guarded.h"
#include "engine/Engine.h"
#include "platform/Platform.h"

namespace {

constexpr uint32_t kPollMs = 1;

} // namespace

void CloseWithoutWaiting(Engine& engine, const CloseSteps& steps)
{
    engine.abortSearch.store(true);
    for (const std::function<void()>* step : {&steps.stopLoop, &steps.removeTray, &steps.hideWindow, &steps.endDialog}) {
        if (*step)
            Guarded(*step);
    }
}

bool AwaitSearchEnd(Engine& engine, uint32_t limitMs)
{
    Platform& platform = CurrentPlatform();
    engine.abortSearch.store(true);
    const uint32_t start = platform.TickCount();
    while (engine.searching.load(std::memory_order_acquire)) {
        if (platform.TickCount() - start >= limitMs)
            return false;
        platform.Sleep(kPollMs);
    }
    return true;
}
