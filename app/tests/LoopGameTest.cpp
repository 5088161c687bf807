// Whole games on the simulated desktop: the loop controller with the real
// reader and engine, against a game page drawn by the scene renderer that
// answers the clicks it gets. Time is the desktop's clock, moved from one
// timer expiry to the next; a running search is waited for in real time.

#include "app/EngineAdvisor.h"
#include "app/ActivityText.h"
#include "app/GameScreenReader.h"
#include "app/LoopClickPermission.h"
#include "app/tests/LoopRig.h"
#include "testsupport/SimulatedGame.h"
#include "screen/tests/GameScreenFixture.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace {

constexpr int kFleetPositions[] = {element::kFleetBar2,  element::kFleetBar4A, element::kFleetBar3A,
                                   element::kFleetBar3B, element::kFleetBar4B, element::kFleetBar5};

class LoopGameTest : public GameTest {
protected:
    LoopGameTest()
    {
        ProgramSettings.playSpeed = 1;
        engine.clock.calendarSeconds = [] { return 7u; }; // the same searches on every run
        desktop.SetTickCount(50000);
        // As the main dialog hands them over: the loop's flags decide the
        // clicks, and the dialog is never taken for the game.
        screen->SetClickPermission(&LoopClickPermission());
        screen->SetOwnWindow(loop.dialogWindow);
        loop.beforeAdvance = [this] {
            while (engine.searching.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
    }
    ~LoopGameTest() override
    {
        while (engine.searching.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        autoPlay = false;
        playHintPending = false;
    }

    // The page of the game under way: the grid and the fleet bars as the sea
    // shows them, the player's turn.
    sim::GameSituation BoardPage() const
    {
        sim::GameSituation s = sim::DefaultSituation(4);
        const Board& grid = sea->Grid();
        for (size_t i = 0; i < 100; ++i) {
            const square& c = grid[i];
            s.cells[i] = c.sunk ? sim::CellState::Sunk
                         : c.hit ? sim::CellState::Hit
                         : c.miss ? sim::CellState::Miss
                                  : sim::CellState::Water;
        }
        const std::string state = sea->State();
        for (int p : kFleetPositions)
            s.elements[size_t(p)] = IsShown(state, p);
        sim::SetPlayerTurn(s, !flickerLamps);
        return s;
    }
    sim::GameSituation GameOverPage() const
    {
        sim::GameSituation s = sim::DefaultSituation(5);
        s.score = 1000 + 10 * gamesBegun;
        s.tokens = 25;
        return s;
    }

    bool Inside(const sim::PageRect& r, int32_t x, int32_t y) const
    {
        return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
    }

    // Opens the game window with a new game; clicks fire at cells or press
    // Play Again, and the page is redrawn after each.
    void OpenTheGame()
    {
        sea.emplace(seed + uint32_t(gamesBegun));
        ++gamesBegun;
        OpenGame(BoardPage());
        desktop.OnClick(game, [this](WindowHandle, const ClickEvent& e) {
            if (!e.down || e.button != MouseButton::Primary)
                return;
            const int32_t x = e.windowPoint.x - layout.pageLeft, y = e.windowPoint.y - layout.pageTop;
            if (situation.kind == 5) {
                if (Inside(sim::ElementPicture(situation, 8), x, y)) {
                    sea.emplace(seed + uint32_t(gamesBegun));
                    ++gamesBegun;
                    Show(BoardPage());
                } else {
                    ++strayClicks;
                }
                return;
            }
            for (int cell = 0; cell < 100; ++cell) {
                if (Inside(sim::CellRect(situation.originX, situation.originY, cell / 10, cell % 10), x, y)) {
                    repeatedShots += sea->Fire(cell) ? 0 : 1;
                    Show(sea->Over() ? GameOverPage() : BoardPage());
                    return;
                }
            }
            ++strayClicks;
        });
    }

    uint32_t seed = 2024;
    std::optional<SimulatedGame> sea;
    int gamesBegun = 0;
    int strayClicks = 0;
    int repeatedShots = 0;
    bool flickerLamps = false;

    GameScreenReader reader{*screen};
    EngineAdvisor advisor{engine};
    LoopRig loop{desktop, reader, advisor};
};

TEST_F(LoopGameTest, AutoPlayFromGameNotFoundToASecondGame)
{
    loop.controller.Start();
    loop.RunFor(2000);
    EXPECT_EQ(loop.view.lines[0], "Game Not Found");

    OpenTheGame();
    ASSERT_TRUE(loop.RunUntil([&] { return loop.view.lines[0] == "Monitoring game..."; }, 60000))
        << loop.view.lines[0];
    EXPECT_FALSE(loop.hint.states.empty());

    loop.controller.ToggleAutoPlay();
    ASSERT_TRUE(autoPlay);
    const uint32_t start = desktop.TickCount();
    ASSERT_TRUE(loop.RunUntil([&] { return sea->Over(); }, 30 * 60000))
        << "after " << sea->Shots() << " shots";
    EXPECT_GE(sea->Shots(), 21);
    EXPECT_LE(sea->Shots(), 100);

    // The game-over screen is counted once, then Play Again begins the next game.
    ASSERT_TRUE(loop.RunUntil([&] { return gamesBegun == 2; }, 60000));
    EXPECT_EQ(loop.controller.Counters().gamesCount, 1);
    EXPECT_EQ(loop.view.lines[2], "Games: 1");
    EXPECT_EQ(loop.view.lines[3], "HiScore: 1010");
    EXPECT_EQ(loop.view.lines[4], "Tokens: 25");

    // The second game gets its shots too.
    ASSERT_TRUE(loop.RunUntil([&] { return sea->Shots() >= 3; }, 60000));
    EXPECT_TRUE(autoPlay);
    EXPECT_EQ(loop.controller.Counters().gamesCount, 1);
    EXPECT_EQ(repeatedShots, 0);
    EXPECT_EQ(strayClicks, 0);
    EXPECT_GT(desktop.TickCount() - start, 0u);
}

TEST_F(LoopGameTest, WithoutPlayAgainAutoPlayStopsAtTheGameOver)
{
    ProgramSettings.alwaysPlayAgain = false;
    loop.controller.Start();
    OpenTheGame();
    ASSERT_TRUE(loop.RunUntil([&] { return screen->IsGameAreaKnown(); }, 60000));
    loop.controller.ToggleAutoPlay();
    ASSERT_TRUE(loop.RunUntil([] { return !autoPlay; }, 30 * 60000));
    EXPECT_TRUE(sea->Over());
    EXPECT_EQ(gamesBegun, 1);
    EXPECT_EQ(loop.view.lines[2], "Games: 1");
    EXPECT_EQ(strayClicks, 0);
}

// The screen flickers between two states (the turn lamps misread as off on
// every other reading) for a stretch of the game: the game still ends.
TEST_F(LoopGameTest, AGameWhoseScreenFlickersStillEnds)
{
    loop.controller.Start();
    OpenTheGame();
    ASSERT_TRUE(loop.RunUntil([&] { return screen->IsGameAreaKnown(); }, 60000));
    loop.controller.ToggleAutoPlay();
    ASSERT_TRUE(loop.RunUntil([&] { return sea->Shots() >= 10; }, 10 * 60000));

    int flips = 0;
    loop.onExpiry = [&](int id) {
        if (id != IDT_AUTOPLAY_STEP || flips >= 20 || sea->Over())
            return;
        ++flips;
        flickerLamps = !flickerLamps;
        Show(BoardPage());
    };
    ASSERT_TRUE(loop.RunUntil([&] { return sea->Over(); }, 30 * 60000)) << "after " << sea->Shots() << " shots";
    EXPECT_EQ(flips, 20);
    EXPECT_EQ(repeatedShots, 0);
}

// Score and tokens read off the game-over page while watching; the page on
// show for many readings counts once.
TEST_F(LoopGameTest, WatchingReadsTheGameOverFiguresOnce)
{
    loop.controller.Start();
    OpenTheGame();
    ASSERT_TRUE(loop.RunUntil([&] { return loop.view.lines[0] == "Monitoring game..."; }, 60000));
    sim::GameSituation over = sim::DefaultSituation(5);
    over.score = 48210;
    over.tokens = 375;
    Show(over);
    loop.RunFor(5000);
    EXPECT_EQ(loop.view.lines[2], "Games: 1");
    EXPECT_EQ(loop.view.lines[3], "HiScore: 48210");
    EXPECT_EQ(loop.view.lines[4], "Tokens: 375");
    EXPECT_EQ(loop.hint.hints.back(), std::vector<int32_t>{8}); // the advice: Play Again
    EXPECT_EQ(gamesBegun, 1);                                   // watching never clicks
}

} // namespace

TEST_F(LoopGameTest, TheActivityLineNamesWhatKeepsTheGameFromBeingRead)
{
    const auto cellOnScreen = [this](int cell) {
        const sim::PageRect r = sim::CellRect(situation.originX, situation.originY, cell / 10, cell % 10);
        return ScreenPoint{layout.rect.left + layout.pageLeft + r.left, layout.rect.top + layout.pageTop + r.top};
    };
    const auto paintBlack = [this] {
        CxImage black;
        black.Create(uint32_t(layout.rect.Width()), uint32_t(layout.rect.Height()), 24);
        for (int32_t y = 0; y < black.Height(); ++y)
            std::memset(black.RowBits(uint32_t(y)), 0, black.RowStride());
        desktop.Paint(game, black);
        desktop.Paint(pageWindow, black);
        desktop.SetFillColour(game, 0);
        desktop.SetFillColour(pageWindow, 0);
    };
    WindowHandle cover = 0;
    const WindowRect dialogAway = loop.view.dialog;
    struct Case {
        const char* name;
        std::function<void()> cause, undo;
        const char* text;
    };
    const Case cases[] = {
        {"another window over the board",
         [&] {
             const ScreenPoint p = cellOnScreen(44);
             cover = AddAppWindow("AppWindowClass", "In front", WindowRect{p.x, p.y, p.x + 460, p.y + 410});
         },
         [&] { desktop.DestroyWindow(cover); }, "Covered by a window"},
        {"Keelmate's own dialog over the board",
         [&] {
             const ScreenPoint p = cellOnScreen(55);
             desktop.SetRect(loop.dialogWindow, WindowRect{p.x, p.y, p.x + dialogAway.Width(), p.y + dialogAway.Height()});
             desktop.BringToFront(loop.dialogWindow);
         },
         [&] { desktop.SetRect(loop.dialogWindow, dialogAway); }, "Covered by Keelmate"},
        {"the board beyond the screen's right edge",
         [&] {
             desktop.SetRect(game, WindowRect{1920 - 500, layout.rect.top, 1920 - 500 + layout.rect.Width(),
                                              layout.rect.bottom});
         },
         [&] { desktop.SetRect(game, layout.rect); }, "Partly off screen"},
        {"the game window's own edge through the board",
         [&] {
             desktop.SetRect(game, WindowRect{layout.rect.left, layout.rect.top, cellOnScreen(5).x, layout.rect.bottom});
         },
         [&] { desktop.SetRect(game, layout.rect); }, "Cut by window edge"},
        {"a black copy of a covered window",
         [&] {
             desktop.SetWindowCopyColour(game, WindowCopy::OwnContext, 0);
             desktop.SetWindowCopyAvailable(WindowCopy::Print, false);
             cover = AddAppWindow("AppWindowClass", "In front",
                                  WindowRect{layout.rect.right - 40, layout.rect.bottom - 40, layout.rect.right + 300,
                                             layout.rect.bottom + 200});
         },
         [&] {
             desktop.DestroyWindow(cover);
             desktop.ClearWindowCopyColour(game, WindowCopy::OwnContext);
             desktop.SetWindowCopyAvailable(WindowCopy::Print, true);
         },
         "Covered by a window"},
        {"a window blank by every way", paintBlack, [&] { Show(BoardPage()); }, "Blank window copy"},
    };

    loop.controller.Start();
    OpenTheGame();
    ASSERT_TRUE(loop.RunUntil([&] { return loop.view.lines[0] == "Monitoring game..."; }, 60000))
        << loop.view.lines[0];
    for (const Case& c : cases) {
        c.cause();
        EXPECT_TRUE(loop.RunUntil([&] { return loop.view.lines[0] == c.text; }, 20000))
            << c.name << ": " << loop.view.lines[0];
        c.undo();
        EXPECT_TRUE(loop.RunUntil([&] { return loop.view.lines[0] == "Monitoring game..."; }, 20000))
            << c.name << " gone: " << loop.view.lines[0];
    }

    // A browser window that never shows the game: searching, then after 30 s
    // the way to teach Keelmate the game's pictures; the game back, the usual line.
    CxImage other;
    other.Create(uint32_t(layout.pageWidth), uint32_t(layout.pageHeight), 24);
    for (int32_t y = 0; y < layout.pageHeight; ++y)
        for (int32_t x = 0; x < layout.pageWidth; ++x)
            other.SetPixelAt(x, y, uint32_t((x * 255 / layout.pageWidth) << 8 | (y * 255 / layout.pageHeight)));
    desktop.Paint(pageWindow, other);
    ASSERT_TRUE(loop.RunUntil([&] { return loop.view.lines[0] == "Searching for game area"; }, 20000))
        << loop.view.lines[0];
    const uint32_t searching = desktop.TickCount();
    ASSERT_TRUE(loop.RunUntil([&] { return loop.view.lines[0] == "Use Teach screens..."; }, 60000))
        << loop.view.lines[0];
    EXPECT_GE(desktop.TickCount() - searching, kTeachHintAfterMs - 2000);
    Show(BoardPage());
    EXPECT_TRUE(loop.RunUntil([&] { return loop.view.lines[0] == "Monitoring game..."; }, 20000))
        << loop.view.lines[0];
}
