// What the reader may trust: the grid and the counters are read only when
// the game window really shows them, wholly on the monitors and with no
// window in front of them; clicks go only to points on a monitor; and every
// reading, whatever fails in it, is a string of 33 characters.

#include "screen/tests/GameScreenFixture.h"

#include <chrono>
#include <thread>

namespace {

const std::string kBlank = BlankScreenState();

} // namespace

class ExposureTest : public GameTest {
protected:
    // Cell index of a window-relative point, -1 off the grid.
    int CellAt(ScreenPoint windowPoint) const
    {
        const int32_t px = windowPoint.x - layout.pageLeft, py = windowPoint.y - layout.pageTop;
        for (int cell = 0; cell < 100; ++cell) {
            const sim::PageRect r = sim::CellRect(situation.originX, situation.originY, cell / 10, cell % 10);
            if (px >= r.left && px <= r.right && py >= r.top && py <= r.bottom)
                return cell;
        }
        return -1;
    }

    // Reads, decides and acts under auto-play until a shot has been clicked
    // or `steps` readings have passed; the clicks the game window received.
    std::vector<ScreenPoint> PlayUntilAClick(int steps)
    {
        std::vector<ScreenPoint> clicks;
        desktop.OnClick(game, [&clicks](WindowHandle, const ClickEvent& e) {
            if (e.down)
                clicks.push_back(e.windowPoint);
        });
        permission.autoPlay = true;
        for (int step = 0; step < steps && clicks.empty(); ++step) {
            const std::vector<int32_t> actions = engine.Decide(screen->ReadGameState());
            if (!actions.empty()) {
                firedAt = engine.shot.load();
                screen->PerformActions(actions);
            }
            for (int wait = 0; wait < 5000 && engine.searching.load(); ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return clicks;
    }

    // The window-relative rectangle of a page rectangle, as a screen rectangle
    // of the game window (right and bottom exclusive).
    WindowRect OnScreen(const sim::PageRect& r) const
    {
        const Rect w = InWindow(r);
        return WindowRect{layout.rect.left + w.left, layout.rect.top + w.top, layout.rect.left + w.right + 1,
                          layout.rect.top + w.bottom + 1};
    }

    ShotPoint firedAt;
};

// A board partly beyond the right or the bottom edge of the screen reads as
// untouched water there; the engine would shoot at it and the click, clamped
// to the edge, would hit the neighbouring cell. Such a board is not read.
TEST_F(ExposureTest, ABoardHangingOffTheScreenIsNotReadNorShotAt)
{
    for (const bool right : {true, false}) {
        StartOver();
        const sim::GameSituation s = sim::DefaultSituation(4);
        // Put the last column's (or row's) centre just past the screen's edge.
        const sim::PageRect last = sim::CellRect(s.originX, s.originY, 9, 9);
        Layout l;
        const int32_t w = l.rect.Width(), h = l.rect.Height();
        if (right) {
            l.rect.left = 1920 - (l.pageLeft + (last.left + last.right) / 2);
            l.rect.right = l.rect.left + w;
        } else {
            l.rect.top = 1080 - (l.pageTop + (last.top + last.bottom) / 2);
            l.rect.bottom = l.rect.top + h;
        }
        OpenGame(s, l);
        ASSERT_NE(PassesToFind(6), 0) << (right ? "right" : "bottom");

        const std::vector<ScreenPoint> clicks = PlayUntilAClick(20);
        EXPECT_TRUE(clicks.empty()) << (right ? "right" : "bottom") << ": clicked cell " << CellAt(clicks[0]);
        EXPECT_EQ(screen->ReadGameState(), kBlank);
        EXPECT_TRUE(engine.screenBoard.empty());
    }
}

// On a second monitor left of the primary one, at negative coordinates, the
// board is read and the shot lands on the cell the engine chose.
TEST_F(ExposureTest, OnAMonitorAtNegativeCoordinatesTheShotHitsItsCell)
{
    desktop.AddMonitor(WindowRect{-1920, -200, 0, 880});
    Layout l;
    l.rect = WindowRect{-1700, -150, -1700 + 864, -150 + 688};
    OpenGame(sim::DefaultSituation(4), l);
    ASSERT_NE(PassesToFind(6), 0);

    const std::vector<ScreenPoint> clicks = PlayUntilAClick(20);
    ASSERT_EQ(clicks.size(), 1u);
    const int cell = CellAt(clicks[0]);
    ASSERT_NE(cell, -1);
    EXPECT_EQ(engine.screenBoard[size_t(cell)].x, firedAt.x);
    EXPECT_EQ(engine.screenBoard[size_t(cell)].y, firedAt.y);
}

TEST_F(ExposureTest, APointOnNoMonitorIsNeverClicked)
{
    // The primary 1920 x 1080 screen and a smaller one to its right, top
    // edges level: under the smaller one lies a gap.
    desktop.AddMonitor(WindowRect{1920, 0, 3200, 1024});
    const WindowHandle window = AddAppWindow("AppWindowClass", "Target", WindowRect{1800, 900, 2400, 1200});
    struct Case {
        Rect target; // window-relative, one pixel wide and high
        bool clicked;
    };
    const Case cases[] = {
        {{10, 10, 11, 11}, true},     // primary screen
        {{300, 50, 301, 51}, true},   // second screen
        {{300, 150, 301, 151}, false}, // in the gap under the second screen
        {{10, 190, 11, 191}, false},  // below the primary screen
    };
    for (const Case& c : cases) {
        desktop.ClearRecordedInput();
        EXPECT_EQ(ClickInRect(window, c.target, 0, true, 20, 0), c.clicked) << c.target.left << "," << c.target.top;
        EXPECT_EQ(desktop.RecordedInput().empty(), !c.clicked) << c.target.left << "," << c.target.top;
    }
}

// A window closed between the test for it and the click: its rectangle can
// no longer be read, and the click must not go to whatever lies beneath.
TEST_F(ExposureTest, AWindowWhoseRectangleCannotBeReadGetsNoClick)
{
    const WindowHandle window = AddAppWindow();
    desktop.OnCall([&](const std::string& operation) {
        if (operation == "WindowRectOf")
            desktop.DestroyWindow(window);
    });
    EXPECT_FALSE(ClickInRect(window, Rect{10, 10, 20, 20}, 0, true, 20, 0));
    desktop.OnCall(nullptr);
    EXPECT_TRUE(desktop.RecordedInput().empty());

    Point unused;
    EXPECT_FALSE(WindowToScreen(window, Point{0, 0}, unused));
    EXPECT_FALSE(PointInWindow(window, 0, 0));
}

// A window in front of the game over the grid or the counters, ours
// included: nothing is read there until it goes, whether it was there from
// the start or came after the game had been found.
TEST_F(ExposureTest, ACoveredBoardOrCounterIsNotRead)
{
    struct Case {
        const char* name;
        int kind;
        bool ownDialog;
        // The cover, from the page rectangle of one cell or counter.
        std::function<sim::PageRect(const sim::GameSituation&)> over;
    };
    auto cell = [](int row, int column) {
        return [row, column](const sim::GameSituation& s) { return sim::CellRect(s.originX, s.originY, row, column); };
    };
    const Case cases[] = {
        {"one cell", 4, false, cell(4, 7)},
        {"a corner cell", 4, false, cell(9, 9)},
        {"half the board", 4, false,
         [](const sim::GameSituation& s) {
             const sim::PageRect a = sim::CellRect(s.originX, s.originY, 0, 5);
             const sim::PageRect b = sim::CellRect(s.originX, s.originY, 9, 9);
             return sim::PageRect{a.left, a.top, b.right, b.bottom};
         }},
        {"our own dialog over the board", 4, true, cell(2, 2)},
        {"the score", 5, false,
         [](const sim::GameSituation& s) {
             return sim::PageRect{s.originX + 100, s.originY - 135, s.originX + 120, s.originY - 130};
         }},
        {"the tokens", 5, false,
         [](const sim::GameSituation& s) {
             return sim::PageRect{s.originX + 140, s.originY - 60, s.originX + 150, s.originY - 55};
         }},
    };
    for (const Case& c : cases) {
        for (const bool fromTheStart : {true, false}) {
            const std::string what = std::string(c.name) + (fromTheStart ? ", from the start" : ", later");
            StartOver();
            sim::GameSituation s = sim::DefaultSituation(c.kind);
            s.score = 37392;
            s.tokens = 15;
            OpenGame(s);
            engine.screenBoard.clear();
            const sim::PageRect r = c.over(s);
            auto cover = [&] {
                const WindowHandle w = desktop.AddWindow(c.ownDialog ? "#32770" : "Notification", "Cover", OnScreen(r));
                if (c.ownDialog)
                    screen->SetOwnWindow(w);
                return w;
            };
            WindowHandle w = fromTheStart ? cover() : 0;
            ASSERT_NE(PassesToFind(6), 0) << what;
            const std::string uncovered = c.kind == 4 ? "board screen" : "game over";
            if (!fromTheStart) {
                ASSERT_NE(screen->ReadGameState(), kBlank) << what;
                engine.screenBoard.clear();
                w = cover();
            }

            EXPECT_EQ(screen->ReadGameState(), kBlank) << what;
            EXPECT_TRUE(engine.screenBoard.empty()) << what;
            if (c.kind == 5) {
                const bool scoreCovered = std::string(c.name) == "the score";
                EXPECT_EQ(screen->ReadGameOverScore() == -1, scoreCovered) << what;
                EXPECT_EQ(screen->ReadGameOverTokens() == -1, !scoreCovered) << what;
            }

            // The cover goes: the reading is whole again.
            desktop.DestroyWindow(w);
            screen->SetOwnWindow(0);
            const std::string state = screen->ReadGameState();
            EXPECT_EQ(state[c.kind == 4 ? element::kWeaponSelect : element::kPlayAgain], kShown) << what;
            if (c.kind == 4)
                EXPECT_EQ(engine.screenBoard.size(), 100u) << what;
            else
                EXPECT_EQ(screen->ReadGameOverScore(), 37392) << what;
        }
    }
}

// A window in front of the game elsewhere, or one behind it, changes nothing.
TEST_F(ExposureTest, WindowsThatCoverNothingReadTheGame)
{
    const WindowHandle behind = AddAppWindow("Behind", "Behind", WindowRect{0, 0, 1900, 1000});
    OpenGame(sim::DefaultSituation(4));
    desktop.AddWindow("Notification", "Beside", WindowRect{1500, 900, 1900, 1000});
    const WindowHandle hidden = desktop.AddWindow("Notification", "Hidden", WindowRect{0, 0, 1900, 1000});
    desktop.SetVisible(hidden, false);
    ASSERT_NE(PassesToFind(6), 0);
    EXPECT_EQ(screen->ReadGameState()[element::kWeaponSelect], kShown);
    EXPECT_EQ(engine.screenBoard.size(), 100u);
    (void)behind;
}

// Every way a reading can fail still gives 33 characters that the engine
// takes; the reader builds them itself, needing nothing the dialog fills.
TEST_F(ExposureTest, EveryFailedReadingIsThirtyThreeCharacters)
{
    Restart();
    auto check = [this](const std::string& state, const std::string& what) {
        EXPECT_EQ(state.size(), size_t(kScreenStateLength)) << what;
        EXPECT_NO_THROW(engine.Decide(state)) << what;
    };
    check(screen->ReadGameState(), "no window");
    desktop.SetPhysicalButton(0, true);
    check(screen->ReadGameState(), "button held, nothing found yet");
    desktop.SetPhysicalButton(0, false);

    OpenGame(sim::DefaultSituation(4));
    desktop.FailGrabs(-1);
    for (int pass = 0; pass < 7; ++pass)
        check(screen->ReadGameState(), "grab fails");
    desktop.FailGrabs(0);

    // The window vanishes at every possible moment of a pass.
    for (int calls = 0; calls < 60; ++calls) {
        StartOver();
        OpenGame(sim::DefaultSituation(4));
        ASSERT_NE(PassesToFind(6), 0);
        desktop.VanishAfterCalls(game, calls);
        check(screen->ReadGameState(), "vanishes after " + std::to_string(calls) + " calls");
    }
}

// The button pressed or released while a reading is under way: the reading
// uses one sight of the button, so it is either a whole reading or the
// previous string, never a blank that replaces it.
TEST_F(ExposureTest, TheButtonIsReadOncePerReading)
{
    for (const bool pressed : {true, false}) {
        StartOver();
        OpenGame(sim::DefaultSituation(4));
        ASSERT_NE(PassesToFind(6), 0);
        const std::string before = screen->ReadGameState();
        ASSERT_EQ(before[element::kWeaponSelect], kShown);

        // Change the button right after the first time it is looked at.
        desktop.SetPhysicalButton(0, !pressed);
        bool looked = false, changed = false;
        desktop.OnCall([&](const std::string& operation) {
            if (looked && !changed) {
                desktop.SetPhysicalButton(0, pressed);
                changed = true;
            }
            looked = looked || operation == "AsyncKeyState";
        });
        const std::string during = screen->ReadGameState();
        desktop.OnCall(nullptr);
        EXPECT_EQ(during, before) << (pressed ? "pressed" : "released") << " during the reading";
        EXPECT_EQ(readerState.lastScreenState, before) << (pressed ? "pressed" : "released") << " during the reading";
        desktop.SetPhysicalButton(0, false);
    }
}
