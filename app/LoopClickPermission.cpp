#include "app/LoopClickPermission.h"

#include "app/LoopState.h"

namespace {

class LoopFlags : public ClickPermission {
public:
    bool AutoPlay() const override { return autoPlay; }
    bool PlayHintPending() const override { return playHintPending; }
};

} // namespace

const ClickPermission& LoopClickPermission()
{
    static const LoopFlags flags;
    return flags;
}
