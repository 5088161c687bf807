// A notice on the activity line (the start-up's "Can't save settings here")
// holds the line against the loop's own activity for a while, then gives it
// back.

#include "app/tests/LoopRig.h"

#include "settings/ProgramSettings.h"

#include <gtest/gtest.h>

namespace {

class LoopNoticeTest : public ::testing::Test {
protected:
    LoopNoticeTest() : installed(desktop)
    {
        autoPlay = false;
        ProgramSettings = ProgramSettingsRecord{};
        desktop.SetTickCount(100000);
        reader.hasWindow = false; // no game: every monitor tick writes "Game Not Found"
    }
    ~LoopNoticeTest() override
    {
        mainDialogWindow = 0;
        ProgramSettings = ProgramSettingsRecord{};
    }
    std::string Line() { return loop.view.lines[kActivityLine]; }

    SimDesktop desktop{1920, 1080};
    ScopedPlatform installed;
    FakeReader reader;
    ScriptedAdvisor advisor;
    LoopRig loop{desktop, reader, advisor};
};

TEST_F(LoopNoticeTest, TheNoticeHoldsTheActivityLineThenTheLoopTakesItBackForGood)
{
    loop.controller.Start();
    loop.controller.ShowNotice("Can't save settings here");
    loop.RunFor(kNoticeHoldMs - 500);
    EXPECT_EQ(Line(), "Can't save settings here");
    loop.RunFor(1000);
    EXPECT_EQ(Line(), "Game Not Found");
}

TEST_F(LoopNoticeTest, AGameOverWhoseCountersCannotBeReadSaysSo)
{
    reader.hasWindow = true;
    reader.foreground = true;
    loop.controller.Start();
    loop.RunFor(1000);
    ASSERT_EQ(Line(), "Monitoring game...");
    reader.score = -1; // the score box cut or drawn unlike any digit
    reader.tokens = 12;
    reader.ShowGameOver(true);
    loop.RunFor(1000);
    EXPECT_EQ(Line(), kCountersUnreadable);
    EXPECT_EQ(loop.view.lines[kHiScoreLine], "HiScore: 0");
    EXPECT_EQ(loop.view.lines[kTokensLine], "Tokens: 12");
}

TEST_F(LoopNoticeTest, WithoutANoticeTheLoopWritesItsActivityAtOnce)
{
    loop.controller.Start();
    loop.RunFor(500);
    EXPECT_EQ(Line(), "Game Not Found");
}

} // namespace
