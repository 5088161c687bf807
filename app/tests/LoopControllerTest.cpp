// The game loop with a scripted reader and engine on the simulated desktop:
// timers, auto-play, the waits, hold-to-stop, keep-foreground, play time,
// clock, counters, the hint commands and the tray.

#include "app/tests/LoopRig.h"

#include "app/MainWindowClose.h"
#include "engine/Engine.h"
#include "settings/ProgramSettings.h"

#include <gtest/gtest.h>

namespace {

class LoopTest : public ::testing::Test {
protected:
    LoopTest() : installed(desktop)
    {
        autoPlay = false;
        playHintPending = false;
        ProgramSettings = ProgramSettingsRecord{};
        desktop.SetTickCount(100000);
        desktop.SetCursorPosition(ScreenPoint{600, 500});
    }
    ~LoopTest() override
    {
        autoPlay = false;
        playHintPending = false;
        mainDialogWindow = 0;
        ProgramSettings = ProgramSettingsRecord{};
    }

    // Started as at the dialog's initialisation, auto-play switched on.
    void StartPlaying()
    {
        loop.controller.Start();
        loop.controller.ToggleAutoPlay();
        ASSERT_TRUE(autoPlay);
    }
    TimerQueue& timers() { return loop.timers; }
    std::string Line(int i) { return loop.view.lines[i]; }

    SimDesktop desktop{1920, 1080};
    ScopedPlatform installed;
    FakeReader reader;
    ScriptedAdvisor advisor;
    LoopRig loop{desktop, reader, advisor};
};

// ---------------------------------------------------------------- switching and periods

TEST_F(LoopTest, SwitchingOnStartsTheAutoPlayTimersAndOffStopsThem)
{
    ProgramSettings.playTime = 2;
    loop.controller.Start();
    reader.foreground = false;
    loop.controller.ToggleAutoPlay();
    EXPECT_TRUE(autoPlay);
    EXPECT_TRUE(loop.view.playingLook);
    EXPECT_EQ(desktop.CursorPosition(), (ScreenPoint{600, 475})); // lifted off the button
    EXPECT_EQ(reader.activations, 1);                              // the game brought to the front
    EXPECT_EQ(timers().Elapse(IDT_AUTOPLAY_STEP), 500u);
    EXPECT_EQ(timers().Elapse(IDT_PLAY_TIME), 14400000u);
    EXPECT_EQ(timers().Elapse(IDT_CLOCK), 1000u);
    EXPECT_EQ(timers().Elapse(IDT_KEEP_FOREGROUND), 500u);

    playHintPending = true;
    loop.controller.ToggleAutoPlay();
    EXPECT_FALSE(autoPlay);
    EXPECT_FALSE(playHintPending);
    EXPECT_FALSE(loop.view.playingLook);
    for (int id : {IDT_AUTOPLAY_STEP, IDT_PLAY_TIME, IDT_CLOCK, IDT_KEEP_FOREGROUND})
        EXPECT_FALSE(timers().IsRunning(id)) << id;
    EXPECT_TRUE(timers().IsRunning(IDT_MONITOR));
}

TEST_F(LoopTest, NoSwitchOnWhileTheGameAreaCannotBeFound)
{
    reader.locatable = false;
    loop.controller.ToggleAutoPlay();
    EXPECT_FALSE(autoPlay);
    EXPECT_FALSE(timers().IsRunning(IDT_AUTOPLAY_STEP));
    EXPECT_EQ(desktop.CursorPosition(), (ScreenPoint{600, 500}));
}

TEST_F(LoopTest, StepPeriodIsPlaySpeedTimes301AfterAFirstStepAt500)
{
    for (const int32_t speed : {1, 4, 10}) {
        ProgramSettings.playSpeed = speed;
        autoPlay = false;
        loop.controller.ToggleAutoPlay();
        const uint32_t on = desktop.TickCount();
        ASSERT_TRUE(loop.RunUntil([&] { return reader.reads > 0; }, 10000));
        EXPECT_EQ(desktop.TickCount() - on, 500u);
        EXPECT_EQ(timers().Elapse(IDT_AUTOPLAY_STEP), uint32_t(speed) * 301u) << speed;
        loop.controller.ToggleAutoPlay();
        reader.reads = 0;
    }
}

TEST_F(LoopTest, PlayTimeLimit)
{
    struct Case {
        int32_t playTime;
        bool timerRuns;
    };
    for (const Case c : {Case{0, true}, Case{5, true}, Case{6, false}, Case{9, false}}) {
        ProgramSettings.playTime = c.playTime;
        loop.controller.ToggleAutoPlay();
        EXPECT_EQ(timers().IsRunning(IDT_PLAY_TIME), c.timerRuns) << c.playTime;
        loop.controller.ToggleAutoPlay();
    }
}

TEST_F(LoopTest, PlayTimeReachedMidGameEndsAutoPlayAtTheGameOver)
{
    ProgramSettings.playTime = 0;
    StartPlaying();
    loop.RunFor(3600000 - 1);
    EXPECT_TRUE(ProgramSettings.alwaysPlayAgain);
    loop.RunFor(1);
    EXPECT_FALSE(ProgramSettings.alwaysPlayAgain); // the hour is over: this game is the last
    EXPECT_FALSE(timers().IsRunning(IDT_PLAY_TIME));
    loop.RunFor(5000);
    EXPECT_TRUE(autoPlay); // the game goes on

    reader.ShowGameOver(true);
    advisor.actions = {8};
    reader.performed.clear();
    ASSERT_TRUE(loop.RunUntil([] { return !autoPlay; }, 5000));
    EXPECT_TRUE(reader.performed.empty()); // Play Again is not pressed
    EXPECT_EQ(loop.controller.Counters().gamesCount, 1);
    EXPECT_TRUE(ProgramSettings.alwaysPlayAgain); // back for the next time
}

// ---------------------------------------------------------------- the steps and the shot wait

TEST_F(LoopTest, AStepWaitsForTheSearchAndFiresItsShot)
{
    advisor.startsSearch = true;
    StartPlaying();
    loop.RunFor(500);
    EXPECT_EQ(advisor.decides, 1);
    EXPECT_FALSE(loop.controller.StepReady());
    EXPECT_TRUE(timers().IsRunning(IDT_SHOT_WAIT));
    loop.RunFor(5000); // the search runs: polls, no further step
    EXPECT_EQ(advisor.decides, 1);
    EXPECT_EQ(Line(0), "Thinking...");
    EXPECT_TRUE(reader.performed.empty());

    advisor.FinishSearch(true);
    const int readsBefore = reader.reads;
    loop.RunFor(20);
    EXPECT_EQ(reader.reads, readsBefore + 1); // read again before the click
    EXPECT_EQ(reader.performed, (std::vector<std::vector<int32_t>>{{kFireAction}}));
    EXPECT_TRUE(loop.controller.StepReady());
    EXPECT_FALSE(timers().IsRunning(IDT_SHOT_WAIT));
    EXPECT_EQ(timers().Elapse(IDT_AUTOPLAY_STEP), 4u * 301u); // a full period after the shot
}

// The game draws a click's answer some time after the click; a step that
// reads the screen before that gets the same actions from the engine for the
// same reading, and they are not performed again until three seconds have
// shown the click lost.
TEST_F(LoopTest, ActionsAreNotRepeatedOnAReadingTheGameHasNotRedrawnYet)
{
    struct Case {
        const char* what;
        std::vector<int32_t> actions;
        std::function<void(FakeReader&, ScriptedAdvisor&)> change; // after the first click
        size_t clicksInThreeSteps; // steps 1204 ms apart, the first at 500 ms
        size_t clicksInFourSteps;  // the fourth 3612 ms after the first click
    };
    const Case cases[] = {
        {"a shot, nothing redrawn", {kFireAction}, [](FakeReader&, ScriptedAdvisor&) {}, 1, 2},
        {"a button, nothing redrawn", {3}, [](FakeReader&, ScriptedAdvisor&) {}, 1, 2},
        {"a new cell on the same state", {kFireAction}, [](FakeReader&, ScriptedAdvisor& a) { a.shot = {410, 260}; }, 2, 2},
        {"the state string changed", {3}, [](FakeReader& r, ScriptedAdvisor&) { r.state[4] = 'X'; }, 2, 2},
    };
    for (const Case& c : cases) {
        FakeReader caseReader;
        ScriptedAdvisor caseAdvisor;
        LoopRig rig{desktop, caseReader, caseAdvisor};
        caseAdvisor.actions = c.actions;
        caseAdvisor.hasShot = true;
        rig.controller.Start();
        rig.controller.ToggleAutoPlay();
        rig.RunFor(500);
        ASSERT_EQ(caseReader.performed.size(), 1u) << c.what;
        c.change(caseReader, caseAdvisor);
        rig.RunFor(2 * 1204);
        EXPECT_EQ(caseReader.performed.size(), c.clicksInThreeSteps) << c.what;
        rig.RunFor(1204);
        EXPECT_EQ(caseReader.performed.size(), c.clicksInFourSteps) << c.what;
        rig.controller.Stop();
    }
}

TEST_F(LoopTest, TheShotOfAFinishedSearchIsNotFiredAgainByTheNextStep)
{
    advisor.startsSearch = true;
    StartPlaying();
    loop.RunFor(500);
    advisor.FinishSearch(true);
    loop.RunFor(20);
    ASSERT_EQ(reader.performed.size(), 1u);
    advisor.actions = {kFireAction}; // the engine's answer while the old board is read
    loop.RunFor(2 * 1204);
    EXPECT_EQ(reader.performed.size(), 1u);
}

TEST_F(LoopTest, ASearchStillRunningWhenAutoPlayStopsClicksNothing)
{
    advisor.startsSearch = true;
    StartPlaying();
    loop.RunFor(500);
    loop.controller.ToggleAutoPlay();
    advisor.FinishSearch(true);
    loop.RunFor(100);
    EXPECT_TRUE(reader.performed.empty());
    EXPECT_TRUE(loop.controller.StepReady());
    EXPECT_FALSE(timers().IsRunning(IDT_AUTOPLAY_STEP));
    EXPECT_FALSE(timers().IsRunning(IDT_SHOT_WAIT));
}

TEST_F(LoopTest, StopOnClosingEndsAutoPlayAndEveryTimer)
{
    advisor.startsSearch = true;
    StartPlaying();
    loop.RunFor(500); // a step now waits for its search
    ASSERT_TRUE(timers().IsRunning(IDT_SHOT_WAIT));
    loop.controller.Stop();
    EXPECT_FALSE(autoPlay);
    EXPECT_FALSE(loop.view.playingLook);
    EXPECT_EQ(timers().NextExpiryIn(), std::nullopt); // IDT_MONITOR and IDT_CLOCK_ENABLE too

    advisor.FinishSearch(true);
    const int reads = reader.reads, decides = advisor.decides;
    loop.RunFor(10000);
    EXPECT_EQ(reader.reads, reads);
    EXPECT_EQ(advisor.decides, decides);
    EXPECT_TRUE(reader.performed.empty());
}

TEST_F(LoopTest, ClosingDuringASearchThatCannotFinishTakesTheWindowAtOnce)
{
    advisor.startsSearch = true;
    StartPlaying();
    loop.RunFor(500);
    ASSERT_TRUE(timers().IsRunning(IDT_SHOT_WAIT));

    // A search thread that never sees its abort flag.
    Engine engine;
    engine.searching.store(true);
    std::vector<std::string> done;
    const CloseSteps steps{[&] {
                               loop.controller.Stop();
                               done.push_back("stop");
                           },
                           [&] { done.push_back("tray"); }, [&] { done.push_back("hide"); },
                           [&] { done.push_back("end"); }};
    const size_t sleepsBefore = desktop.Sleeps().size();
    const uint32_t before = desktop.TickCount();
    CloseWithoutWaiting(engine, steps);
    EXPECT_EQ(done, (std::vector<std::string>{"stop", "tray", "hide", "end"}));
    EXPECT_TRUE(engine.abortSearch.load());
    // Nothing waited while the window was there.
    EXPECT_EQ(desktop.Sleeps().size(), sleepsBefore);
    EXPECT_EQ(desktop.TickCount(), before);

    // Afterwards the wait is bounded and says the engine is still in use.
    EXPECT_FALSE(AwaitSearchEnd(engine));
    const uint32_t waited = desktop.TickCount() - before;
    EXPECT_GE(waited, kSearchStopWaitMs);
    EXPECT_LE(waited, kSearchStopWaitMs + 20);

    // A search that stops after 40 ms is waited for no longer than that.
    int polls = 0;
    desktop.OnCall([&](const std::string& operation) {
        if (operation == "Sleep" && ++polls == 40)
            engine.searching.store(false);
    });
    const uint32_t second = desktop.TickCount();
    EXPECT_TRUE(AwaitSearchEnd(engine));
    EXPECT_LE(desktop.TickCount() - second, 41u);
    desktop.OnCall(nullptr);
}

TEST_F(LoopTest, AutoPlayStopsWhenTheGameWindowIsGone)
{
    StartPlaying();
    loop.RunFor(600);
    reader.hasWindow = false;
    loop.RunFor(1204);
    EXPECT_FALSE(autoPlay);
    reader.hasWindow = true; // a new window found later does not switch it back on
    loop.RunFor(5000);
    EXPECT_FALSE(autoPlay);
}

TEST_F(LoopTest, GameOverWithoutPlayAgainIsCountedThenStops)
{
    ProgramSettings.alwaysPlayAgain = false;
    StartPlaying();
    loop.RunFor(500); // a board screen with the game in front arms the counter
    reader.ShowGameOver(true);
    reader.score = 700;
    advisor.actions = {8};
    reader.performed.clear();
    loop.RunFor(1204);
    EXPECT_FALSE(autoPlay);
    EXPECT_TRUE(reader.performed.empty());
    EXPECT_EQ(Line(2), "Games: 1");
    EXPECT_EQ(Line(3), "HiScore: 700");
}

// A step tick that comes due while a step pauses between its clicks (the
// user switched auto-play off and on during the pause) leaves that step
// alone; the next step follows one full period after the interrupted one.
TEST_F(LoopTest, AStepTickDuringTheStepsOwnPauseDoesNotReenterIt)
{
    advisor.actions = {10, 9};
    reader.pauseMs = 2000;
    reader.onPerform = [&](const std::vector<int32_t>&) {
        desktop.PostMessageTask([&] {
            loop.controller.ToggleAutoPlay();
            loop.controller.ToggleAutoPlay();
        });
    };
    int nestedStepTicks = 0;
    loop.onExpiry = [&](int id) { nestedStepTicks += id == IDT_AUTOPLAY_STEP && reader.clicking > 0; };
    StartPlaying();
    loop.RunFor(500); // the step: its pause lasts 2000 ms, the restarted step timer expires inside
    EXPECT_GE(nestedStepTicks, 1);
    EXPECT_TRUE(autoPlay);
    EXPECT_EQ(reader.nestedCalls, 0);
    EXPECT_EQ(advisor.decides, 1);
    EXPECT_EQ(reader.performed.size(), 1u);

    reader.onPerform = nullptr;
    reader.pauseMs = 0;
    const uint32_t stepEnd = desktop.TickCount();
    ASSERT_TRUE(loop.RunUntil([&] { return advisor.decides == 2; }, 10000));
    EXPECT_EQ(desktop.TickCount() - stepEnd, 4u * 301u); // a full period after the interrupted step
}

TEST_F(LoopTest, AThrowingEngineEndsTheTickButNotTheLoop)
{
    advisor.throws = true;
    loop.controller.Start();
    loop.RunFor(500); // a monitor tick with "Always hint": Decide throws
    EXPECT_TRUE(timers().IsRunning(IDT_MONITOR));
    EXPECT_EQ(timers().Elapse(IDT_MONITOR), 500u);

    loop.controller.OnShowHint(); // the command survives as well
    loop.controller.ToggleAutoPlay();
    loop.RunFor(500); // the step's Decide throws
    EXPECT_TRUE(autoPlay);
    EXPECT_TRUE(loop.controller.StepReady());
    EXPECT_EQ(timers().Elapse(IDT_AUTOPLAY_STEP), 4u * 301u);

    advisor.throws = false;
    advisor.actions = {kFireAction};
    loop.RunFor(1204);
    EXPECT_EQ(reader.performed.size(), 1u); // the next step plays
}

// ---------------------------------------------------------------- hold to stop

TEST_F(LoopTest, HoldToStopAfterThreeSecondsButNotOverTheAutoPlayButton)
{
    struct Case {
        bool overButton;
        ScreenPoint move;  // from where the hold began
        uint32_t holdMs;   // from the last step tick that saw the button up
        bool stops;
    };
    // (9, 12) is exactly 15 pixels, (14, 5) 14.87, (15, 1) 15.03.
    const Case cases[] = {
        {false, {9, 12}, 2999, false}, {false, {9, 12}, 3000, true}, {false, {14, 5}, 3000, true},
        {false, {15, 1}, 3000, false}, {true, {0, 0}, 3000, false},  {false, {0, 0}, 3000, true},
    };
    ProgramSettings.playSpeed = 1; // a step every 301 ms
    loop.controller.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "over button " << c.overButton << " move " << c.move.x << ","
                                        << c.move.y << " held " << c.holdMs);
        loop.controller.ToggleAutoPlay();
        ASSERT_TRUE(autoPlay);
        loop.RunFor(500);
        const ScreenPoint p = c.overButton ? loop.OverAutoPlayButton() : ScreenPoint{700, 600};
        desktop.SetCursorPosition(p);
        desktop.SetPhysicalButton(0, true);
        loop.RunFor(kStepUnitMs); // a step tick takes the hold's anchor here
        desktop.SetPhysicalButton(0, false);
        loop.RunFor(kStepUnitMs); // the last tick that sees the button up
        desktop.SetPhysicalButton(0, true);
        desktop.SetCursorPosition(ScreenPoint{p.x + c.move.x, p.y + c.move.y});
        // The next step tick comes late, exactly holdMs after that one.
        desktop.AdvanceClock(c.holdMs);
        timers().DeliverDue();
        EXPECT_EQ(!autoPlay, c.stops);
        desktop.SetPhysicalButton(0, false);
        if (autoPlay)
            loop.controller.ToggleAutoPlay();
    }
}

// ---------------------------------------------------------------- keep foreground

TEST_F(LoopTest, KeepForegroundGivesTheUserThreeSecondsElsewhere)
{
    StartPlaying();
    loop.RunFor(500);
    EXPECT_EQ(reader.activations, 0);

    reader.foreground = false; // the user works in another window
    loop.RunFor(500);
    EXPECT_TRUE(loop.controller.ForegroundGrace());
    EXPECT_EQ(timers().Elapse(IDT_KEEP_FOREGROUND), 3000u);
    loop.RunFor(2999);
    EXPECT_EQ(reader.activations, 0);
    loop.RunFor(1);
    EXPECT_EQ(reader.activations, 1);
    EXPECT_FALSE(loop.controller.ForegroundGrace());

    // Holding the primary button postpones the activation (over the AutoPlay
    // button, where a hold does not stop auto-play).
    reader.foreground = false;
    desktop.SetCursorPosition(loop.OverAutoPlayButton());
    desktop.SetPhysicalButton(0, true);
    loop.RunFor(5000);
    EXPECT_EQ(reader.activations, 1);
    desktop.SetPhysicalButton(0, false);

    // The game comes back within the grace: the flag stays, and the next
    // time the game is in the background it is activated at once.
    loop.RunFor(500);
    EXPECT_TRUE(loop.controller.ForegroundGrace());
    reader.foreground = true;
    loop.RunFor(3000);
    reader.foreground = false;
    loop.RunFor(500);
    EXPECT_EQ(reader.activations, 2);
}

// ---------------------------------------------------------------- watching

TEST_F(LoopTest, MonitorStatusLine)
{
    struct Case {
        bool hasWindow, locatable, zoomPending, searching, playing;
        const char* line;
    };
    const Case cases[] = {
        {false, false, false, false, false, "Game Not Found"},
        {true, false, false, false, false, "Searching for game area"},
        {true, false, true, false, false, "searching for game area"},
        {true, true, false, false, false, "Monitoring game..."},
        {true, true, false, true, false, "Thinking..."},
        {true, true, false, false, true, "Playing..."},
    };
    loop.controller.Start();
    for (const Case& c : cases) {
        reader.hasWindow = c.hasWindow;
        reader.areaKnown = false;
        reader.locatable = c.locatable;
        reader.zoomPending = c.zoomPending;
        advisor.searching = c.searching;
        autoPlay = c.playing;
        const int reads = reader.reads;
        loop.RunFor(500);
        EXPECT_EQ(Line(0), c.line);
        EXPECT_EQ(reader.reads - reads, c.locatable && !c.playing ? 1 : 0) << c.line;
    }
}

TEST_F(LoopTest, MonitorAdvisesWithAlwaysHintOnly)
{
    advisor.actions = {kFireAction};
    loop.controller.Start();
    loop.RunFor(500);
    ASSERT_EQ(loop.hint.hints.size(), 1u);
    EXPECT_EQ(loop.hint.states.size(), 1u);
    ProgramSettings.alwaysHint = false;
    loop.RunFor(500);
    EXPECT_EQ(loop.hint.hints.size(), 1u);
    EXPECT_EQ(loop.hint.states.size(), 2u);
    EXPECT_TRUE(reader.performed.empty()); // watching never clicks
}

TEST_F(LoopTest, TheBugReportWindowPausesWatching)
{
    loop.controller.Start();
    loop.RunFor(500);
    ASSERT_EQ(Line(0), "Monitoring game...");
    const WindowHandle bugReport = desktop.AddWindow("libBRDlg", "Send Bug Report", WindowRect{0, 0, 300, 200});
    reader.hasWindow = false;
    const int reads = reader.reads;
    loop.RunFor(2000);
    EXPECT_EQ(Line(0), "Monitoring game...");
    EXPECT_EQ(reader.reads, reads);
    EXPECT_TRUE(timers().IsRunning(IDT_MONITOR));
    desktop.DestroyWindow(bugReport);
    loop.RunFor(500);
    EXPECT_EQ(Line(0), "Game Not Found");
}

TEST_F(LoopTest, TickCostsAreThoseOfTheLastMonitorTickAlone)
{
    reader.grabUsPerRead = 1500;
    loop.controller.Start();
    loop.RunFor(500);
    loop.RunFor(500);
    EXPECT_EQ(reader.reads, 2);
    TickCosts costs = loop.controller.LastTickCosts();
    EXPECT_EQ(costs.grabUs, 1500); // this tick's grab, not the total since start
    EXPECT_GE(costs.readUs, 0);

    reader.hasWindow = false; // nothing grabbed while the game is not found
    loop.RunFor(500);
    costs = loop.controller.LastTickCosts();
    EXPECT_EQ(costs.grabUs, 0);
    EXPECT_GE(costs.readUs, 0);
}

// ---------------------------------------------------------------- clock

TEST_F(LoopTest, ClockLineOnlyAfterTheFirstMinute)
{
    desktop.SetLocalTime(LocalDateTime{2024, 5, 1, 10, 0, 0, 0});
    loop.beforeAdvance = [&] {
        const uint32_t s = (desktop.TickCount() - 100000) / 1000;
        desktop.SetLocalTime(LocalDateTime{2024, 5, 1, 10, int32_t(s / 60), int32_t(s % 60), 0});
    };
    StartPlaying();
    loop.RunFor(59999);
    EXPECT_FALSE(loop.controller.ClockEnabled());
    EXPECT_EQ(loop.view.textWrites[1], 0);
    loop.RunFor(1);
    EXPECT_TRUE(loop.controller.ClockEnabled());

    loop.controller.ToggleAutoPlay();
    loop.controller.ToggleAutoPlay(); // switched on again at 60 s
    loop.RunFor(5000);
    EXPECT_EQ(Line(1), "00:00:05");
    loop.controller.ToggleAutoPlay();
    loop.RunFor(3000);
    EXPECT_EQ(Line(1), "00:00:05"); // the last value stays
}

// ---------------------------------------------------------------- counters

TEST_F(LoopTest, CountersCountEachGameOnce)
{
    struct Reading {
        bool gameOver;
        bool foreground;
        int32_t score, tokens;
        bool leftThird;
        const char* games;
        const char* hiScore;
        const char* tokensLine;
        bool unreadable = false; // Update says a figure could not be read
    };
    const Reading readings[] = {
        {true, true, 100, 10, false, "", "", ""}, // on show at start: not counted
        {false, true, 0, 0, false, "", "", ""},
        {true, true, 500, 20, false, "Games: 1", "HiScore: 500", "Tokens: 20"},
        {true, true, 500, 20, false, "Games: 1", "HiScore: 500", "Tokens: 20"},
        {true, true, 500, 20, false, "Games: 1", "HiScore: 500", "Tokens: 20"},
        {false, false, 0, 0, false, "Games: 1", "HiScore: 500", "Tokens: 20"}, // played in the background
        {true, true, 900, 5, false, "Games: 1", "HiScore: 500", "Tokens: 20"},
        {false, true, 0, 0, false, "Games: 1", "HiScore: 500", "Tokens: 20"},
        {true, true, 300, -1, false, "Games: 2", "HiScore: 500", "Tokens: 20", true}, // unreadable tokens add nothing
        {false, true, 0, 0, false, "Games: 2", "HiScore: 500", "Tokens: 20"},
        {true, true, 800, 7, true, "Games: 2", "HiScore: 800", "Tokens: 27"}, // anchor in the left third
        {false, true, 0, 0, false, "Games: 2", "HiScore: 800", "Tokens: 27"},
        {true, true, -1, 3, false, "Games: 3", "HiScore: 800", "Tokens: 30", true}, // unreadable score: no new best
    };
    GameCounters counters;
    for (const Reading& r : readings) {
        reader.ShowGameOver(r.gameOver);
        reader.foreground = r.foreground;
        reader.score = r.score;
        reader.tokens = r.tokens;
        reader.leftThird = r.leftThird;
        EXPECT_EQ(counters.Update(reader.state, reader, loop.view), r.unreadable) << r.games;
        EXPECT_EQ(Line(2), r.games);
        EXPECT_EQ(Line(3), r.hiScore);
        EXPECT_EQ(Line(4), r.tokensLine);
    }
}

TEST_F(LoopTest, StartShowsTheCountersAtZeroAndStartsTheTwoTimers)
{
    loop.controller.Start();
    EXPECT_EQ(Line(2), "Games: 0");
    EXPECT_EQ(Line(3), "HiScore: 0");
    EXPECT_EQ(Line(4), "Tokens: 0");
    EXPECT_EQ(timers().Elapse(IDT_MONITOR), 500u);
    EXPECT_EQ(timers().Elapse(IDT_CLOCK_ENABLE), 60000u);
    EXPECT_TRUE(loop.controller.StepReady());
}

// ---------------------------------------------------------------- Show Hint and Play Hint

TEST_F(LoopTest, ShowHintShowsAtOnceOrWhenTheSearchEnds)
{
    loop.controller.Start();
    advisor.startsSearch = true;
    loop.controller.OnShowHint();
    EXPECT_TRUE(loop.hint.hints.empty());
    EXPECT_TRUE(timers().IsRunning(IDT_HINT_WAIT));
    loop.RunFor(200);
    EXPECT_TRUE(loop.hint.hints.empty());
    advisor.FinishSearch(true);
    loop.RunFor(20);
    ASSERT_EQ(loop.hint.hints.size(), 1u);
    EXPECT_EQ(loop.hint.hints.back(), std::vector<int32_t>{kFireAction});
    EXPECT_FALSE(timers().IsRunning(IDT_HINT_WAIT));

    advisor.actions = {8}; // a game button: shown at once, never clicked
    loop.controller.OnShowHint();
    EXPECT_EQ(loop.hint.hints.back(), std::vector<int32_t>{8});
    EXPECT_TRUE(reader.performed.empty());
}

TEST_F(LoopTest, ShowHintAndPlayHintNeedTheAreaNoAutoPlayAndNoWaitingStep)
{
    loop.controller.Start();
    reader.areaKnown = false;
    reader.locatable = false;
    loop.controller.OnShowHint();
    loop.controller.OnPlayHint();
    EXPECT_EQ(advisor.decides, 0);
    EXPECT_FALSE(autoPlay);
    EXPECT_FALSE(playHintPending);

    reader.locatable = true;
    reader.areaKnown = true;
    advisor.startsSearch = true;
    loop.controller.ToggleAutoPlay();
    loop.RunFor(500); // a step now waits for its search
    loop.controller.ToggleAutoPlay();
    loop.controller.OnShowHint();
    loop.controller.OnPlayHint();
    EXPECT_EQ(advisor.decides, 1);
    EXPECT_FALSE(autoPlay);
}

TEST_F(LoopTest, PlayHintPlaysOneMoveThenStops)
{
    struct Case {
        const char* what;
        std::vector<int32_t> actions;
        bool search;
        std::vector<std::vector<int32_t>> clicks;
        uint32_t endsWithinMs;
    };
    const Case cases[] = {
        {"a button", {10}, false, {{10}}, 500},
        {"a shot after the search", {}, true, {{kFireAction}}, 520},
        {"nothing to play", {}, false, {}, 500 + 3 * 1204},
    };
    desktop.SetTickCount(0xFFFFF800u); // the last request's three seconds cross the tick counter's wrap
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reader.performed.clear();
        advisor.actions = c.actions;
        advisor.startsSearch = c.search;
        const uint32_t start = desktop.TickCount();
        desktop.SetCursorPosition(ScreenPoint{600, 500});
        loop.controller.OnPlayHint();
        EXPECT_TRUE(autoPlay);
        EXPECT_EQ(desktop.CursorPosition(), (ScreenPoint{600, 500})); // the cursor is not moved
        if (c.search) {
            loop.RunFor(500);
            advisor.FinishSearch(true);
        }
        ASSERT_TRUE(loop.RunUntil([] { return !autoPlay; }, 10000));
        EXPECT_LE(desktop.TickCount() - start, c.endsWithinMs);
        if (c.clicks.empty()) {
            EXPECT_GE(desktop.TickCount() - start, 3000u);
        }
        EXPECT_EQ(reader.performed, c.clicks);
        EXPECT_FALSE(playHintPending);
    }
}

TEST_F(LoopTest, PlayHintThatCannotStartLeavesNoRequestBehind)
{
    reader.locatable = false; // known from the last pass, lost at this one
    loop.controller.OnPlayHint();
    EXPECT_FALSE(autoPlay);
    EXPECT_FALSE(playHintPending);
}

// ---------------------------------------------------------------- tray

TEST_F(LoopTest, MinimiseToTrayAndBack)
{
    struct Case {
        uint32_t command;
        bool toTray;
        bool hides;
    };
    const Case cases[] = {
        {0xF020, true, true}, {0xF022, true, true}, {0xF020, false, false}, {0xF030, true, false},
    };
    for (const Case& c : cases) {
        loop.view.log.clear();
        ProgramSettings.minimizeToTray = c.toTray;
        loop.controller.OnSysCommand(c.command);
        loop.RunFor(99);
        EXPECT_TRUE(loop.view.log.empty());
        loop.RunFor(1000);
        EXPECT_EQ(loop.view.log, c.hides ? std::vector<std::string>{"hide+icon"} : std::vector<std::string>{})
            << std::hex << c.command;
        EXPECT_FALSE(timers().IsRunning(IDT_TRAY_HIDE));
    }
}

TEST_F(LoopTest, TrayNotifications)
{
    struct Case {
        uint32_t icon, message;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {1, 0x0204, {"menu"}},
        {1, 0x007B, {"menu"}},
        {1, 0x0203, {"restore", "remove icon", "front"}},
        {2, 0x0203, {}},
        {1, 0x0200, {}}, // a mouse move
    };
    for (const Case& c : cases) {
        loop.view.log.clear();
        loop.controller.OnTrayNotify(c.icon, c.message);
        EXPECT_EQ(loop.view.log, c.calls) << c.icon << " " << std::hex << c.message;
    }
    loop.view.log.clear();
    loop.controller.OnRestore();
    EXPECT_EQ(loop.view.log, (std::vector<std::string>{"restore", "remove icon"}));
}

} // namespace
