// Carrying out the engine's action lists in a game window: what is clicked,
// the pauses between clicks, and every rule that stops the list.

#include "screen/tests/GameScreenFixture.h"

namespace {

struct Press {
    Point at;          // window-relative
    uint32_t downTick; // when the button went down
    uint32_t upTick;   // and up
};

} // namespace

class ActionsTest : public GameTest {
protected:
    // Opens the game, finds it, and lets auto-play click.
    void Start(const sim::GameSituation& s)
    {
        OpenGame(s);
        ASSERT_NE(PassesToFind(6), 0);
        desktop.OnClick(game, [this](WindowHandle, const ClickEvent& e) {
            if (e.button != MouseButton::Primary)
                return;
            if (e.down)
                presses.push_back(Press{Point{e.windowPoint.x, e.windowPoint.y}, desktop.TickCount(), 0});
            else if (!presses.empty())
                presses.back().upTick = desktop.TickCount();
        });
        desktop.SetCursorPosition(ScreenPoint{500, 400});
        permission.autoPlay = true;
    }

    static bool Inside(const Point& p, const Rect& r)
    {
        return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
    }

    std::vector<Press> presses;
};

TEST_F(ActionsTest, AShotLandsInTheCellItNames)
{
    Start(sim::DefaultSituation(4));
    ASSERT_EQ(screen->ReadGameState()[element::kWeaponSelect], kShown);
    for (int cell : {0, 9, 45, 90, 99}) {
        presses.clear();
        const square& target = engine.screenBoard[size_t(cell)];
        engine.shot.store(ShotPoint{target.x, target.y});
        EXPECT_TRUE(screen->PerformActions({32}));
        ASSERT_EQ(presses.size(), 1u) << cell;
        const Rect sample = InWindow(sim::CellRect(situation.originX, situation.originY, cell / 10, cell % 10));
        EXPECT_TRUE(Inside(presses[0].at, sample)) << "cell " << cell;
        EXPECT_EQ(desktop.CursorPosition(), (ScreenPoint{500, 400}));
    }
}

TEST_F(ActionsTest, ButtonsAreClickedInsideTheirRectangles)
{
    sim::GameSituation s = sim::DefaultSituation(4);
    s.elements[4] = s.elements[5] = true;
    Start(s);
    screen->PerformActions({4, 5, 11});
    ASSERT_EQ(presses.size(), 3u);
    EXPECT_TRUE(Inside(presses[0].at, screen->ElementRect(4)));
    EXPECT_TRUE(Inside(presses[1].at, screen->ElementRect(5)));
    EXPECT_TRUE(Inside(presses[2].at, screen->ElementRect(11)));
}

TEST_F(ActionsTest, ThePauseBetweenClicksFollowsThePlaySpeed)
{
    sim::GameSituation s = sim::DefaultSituation(4);
    s.elements[4] = s.elements[5] = true;
    Start(s);
    for (int speed : {1, 4, 10}) {
        ProgramSettings.playSpeed = speed;
        presses.clear();
        screen->PerformActions({4, 5});
        ASSERT_EQ(presses.size(), 2u);
        // Release, 20 ms until the pointer is back, then the pause.
        EXPECT_EQ(presses[1].downTick - presses[0].upTick, 20u + uint32_t(speed) * 301u) << speed;
    }
}

TEST_F(ActionsTest, TheTwoButtonsOfThePlacementScreenAre250MillisecondsApart)
{
    Start(sim::DefaultSituation(3));
    ProgramSettings.playSpeed = 10;
    screen->PerformActions({10, 9});
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_TRUE(Inside(presses[0].at, screen->ElementRect(10)));
    EXPECT_TRUE(Inside(presses[1].at, screen->ElementRect(9)));
    EXPECT_EQ(presses[1].downTick - presses[0].upTick, 20u + 250u);
}

TEST_F(ActionsTest, RulesThatStopTheList)
{
    struct Case {
        const char* what;
        bool autoPlayOn;
        bool alwaysPlayAgain;
        bool hintPending;
        bool inFront;
        bool buttonHeld;
        size_t clicks;
    };
    const Case cases[] = {
        {"all allowed", true, true, false, true, false, 2},
        {"auto-play off", false, true, false, true, false, 0},
        {"play again not permitted", true, false, false, true, false, 1},
        {"play again for a hinted step", true, false, true, true, false, 2},
        {"game window not in front", true, true, false, false, false, 0},
        {"primary button held", true, true, false, true, true, 0},
    };
    sim::GameSituation s = sim::DefaultSituation(4);
    s.elements[4] = true;
    Start(s);
    WindowHandle other = AddAppWindow("AppWindowClass", "Other", WindowRect{0, 0, 100, 100});
    for (const Case& c : cases) {
        presses.clear();
        permission.autoPlay = c.autoPlayOn;
        ProgramSettings.alwaysPlayAgain = c.alwaysPlayAgain;
        permission.playHintPending = c.hintPending;
        desktop.SetForeground(c.inFront ? game : other);
        desktop.SetPhysicalButton(0, c.buttonHeld);
        // Element 8's rectangle as laid out lies on the board screen too.
        EXPECT_TRUE(screen->PerformActions({4, 8}));
        EXPECT_EQ(presses.size(), c.clicks) << c.what;
        desktop.SetPhysicalButton(0, false);
    }
}

TEST_F(ActionsTest, NothingIsClickedWhileTheGameAreaIsUnknown)
{
    Start(sim::DefaultSituation(4));
    desktop.Paint(pageWindow, CxImage()); // the page goes blank
    EXPECT_FALSE(screen->LocateGameArea());
    ASSERT_FALSE(screen->IsGameAreaKnown());
    screen->PerformActions({11});
    EXPECT_TRUE(presses.empty());
}

// Anything may run during a pause (timers, commands): the next action looks
// at auto-play and the foreground afresh.
TEST_F(ActionsTest, AutoPlaySwitchedOffDuringAPauseStopsTheRest)
{
    sim::GameSituation s = sim::DefaultSituation(4);
    s.elements[4] = s.elements[5] = true;
    Start(s);
    desktop.OnPump([this] { permission.autoPlay = false; });
    screen->PerformActions({4, 5, 11});
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(ActionsTest, TargetsOutsideTheWindowAreSkippedAndTheListGoesOn)
{
    Start(sim::DefaultSituation(4));
    WindowRect rect;
    desktop.WindowRectOf(game, rect);
    const ShotPoint skipped[] = {{-1, -1}, {0, 0}, {2, 100}, {100, 2}, {rect.Width() - 2, 100},
                                 {100, rect.Height() - 2}};
    for (const ShotPoint shot : skipped) {
        presses.clear();
        engine.shot.store(shot);
        screen->PerformActions({32, 11});
        ASSERT_EQ(presses.size(), 1u) << shot.x << "," << shot.y;
        EXPECT_TRUE(Inside(presses[0].at, screen->ElementRect(11)));
    }
    // Three pixels from the edge still fits.
    presses.clear();
    engine.shot.store(ShotPoint{3, 100});
    screen->PerformActions({32});
    EXPECT_EQ(presses.size(), 1u);

    // Positions without a place on screen are never clicked.
    presses.clear();
    screen->PerformActions({12, 31});
    EXPECT_TRUE(presses.empty());
}
