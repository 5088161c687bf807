#include "app/LoopState.h"
#include "platform/SimDesktop.h"

#include <gtest/gtest.h>

namespace {

TEST(LoopState, InitialValues)
{
    EXPECT_FALSE(autoPlay);
    EXPECT_FALSE(playHintPending);
    EXPECT_EQ(mainDialogWindow, WindowHandle(0));
    FillBlankScreenState();
    EXPECT_EQ(blankScreenState, std::string(33, '.'));
}

TEST(LoopState, WaitPumpingRunsQueuedWorkNestedAndCallersSeeItsEffect)
{
    SimDesktop desktop;
    ScopedPlatform use(desktop);
    autoPlay = true;
    // A timer tick that arrives during the wait switches auto-play off.
    desktop.PostMessageTask([] { autoPlay = false; });
    WaitPumping(50);
    EXPECT_FALSE(autoPlay);
}

} // namespace
