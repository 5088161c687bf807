// The program's reader and engine play whole games against the game model,
// shown on the simulated desktop the way the simulator shows it: a browser
// window whose page child is zoomed in and too small at first, clicks
// delivered to the page, Ctrl+0 to the window, resizes re-laying the page;
// or a page drawn at a display scale, on a screen whose dots per inch say so.
// What the model logs proves it reads as the real game.

#include "engine/Engine.h"
#include "engine/Random.h"
#include "game/PlaySpeed.h"
#include "pixels/TemplateStore.h"
#include "platform/SimDesktop.h"
#include "resources/BitmapFolder.h"
#include "screen/GameScreen.h"
#include "screen/ReaderState.h"
#include "screen/tests/TestClickPermission.h"
#include "settings/ProgramSettings.h"
#include "sim/BrowserPage.h"
#include "sim/GameModel.h"
#include "sim/ScenePainter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

using namespace sim;

namespace {

// The browser's frame around the page child, as the simulator lays it out.
constexpr int32_t kFrameLeft = 8, kFrameTop = 80, kFrameRight = 8, kFrameBottom = 8;

class ReaderPlaysModelTest : public ::testing::Test {
protected:
    ReaderPlaysModelTest() : desktop(1920, 1080), installed(desktop)
    {
        SetTemplateSource(TemplateFolder(BitmapFolder()));
        ResetReaderState();
        permission.autoPlay = true;
        screen.SetClickPermission(&permission);
        ProgramSettings = ProgramSettingsRecord{};
        ProgramSettings.playSpeed = 1;
        SeedRandom(1);
    }
    ~ReaderPlaysModelTest() override
    {
        permission.autoPlay = false;
        ResetReaderState();
    }

    void Open(const GameOptions& options, int pageWidth, int pageHeight, bool zoomed)
    {
        model.emplace(options);
        page.emplace(pageWidth, pageHeight, zoomed);
        OpenWindow(pageWidth, pageHeight);
    }

    // The game's page drawn at `scale` filling the page area exactly, on a
    // screen whose dots per inch name that scale.
    void OpenScaled(const GameOptions& options, double scale)
    {
        model.emplace(options);
        pageScaleShown = scale;
        desktop.SetDpi(int32_t(std::lround(96 * scale)));
        OpenWindow(int(std::lround(kPageWidth * scale)), int(std::lround(kPageHeight * scale)));
    }

    void OpenWindow(int pageWidth, int pageHeight)
    {
        const WindowRect rect{100, 50, 100 + kFrameLeft + pageWidth + kFrameRight,
                              50 + kFrameTop + pageHeight + kFrameBottom};
        window = desktop.AddWindow("Chrome_WidgetWin_1", "Naval Battle - Chromium", rect);
        pageWindow = desktop.AddChild(window, "Chrome_RenderWidgetHostHWND", "",
                                      WindowRect{rect.left + kFrameLeft, rect.top + kFrameTop,
                                                 rect.left + kFrameLeft + pageWidth, rect.top + kFrameTop + pageHeight});
        desktop.SetForeground(window);
        desktop.OnClick(pageWindow, [this](WindowHandle, const ClickEvent& e) {
            if (!e.down || e.button != MouseButton::Primary)
                return;
            int gx = 0, gy = 0;
            const bool onPage = ToGamePage(e.windowPoint.x, e.windowPoint.y, gx, gy);
            const GameSituation shown = model->Situation();
            const ClickResult r = onPage ? model->Click(gx, gy, desktop.TickCount()) : ClickResult{};
            clicksOutside += r.target == ClickTarget::Nothing;
            illegalClicks += !r.legal;
            if (r.target == ClickTarget::Cell) {
                // A shot: the cell the engine aimed at, inside the picture of it.
                const int aimed = aimedCell < 0 ? r.cell : aimedCell;
                const PageRect cell = CellRect(shown.originX, shown.originY, aimed / 10, aimed % 10);
                shotsOffTarget += aimedCell < 0 || r.cell != aimedCell || gx < cell.left || gx > cell.right ||
                                  gy < cell.top || gy > cell.bottom;
                ++shotsChecked;
            }
            Repaint();
        });
        desktop.OnKey(window, [this](WindowHandle, const KeyEvent& e) {
            if (e.down && e.vk == kVkDigit0 && desktop.AsyncKeyState(kVkControl) < 0) {
                ++zoomResets;
                if (page && page->ResetZoom())
                    Repaint();
            }
        });
        desktop.OnResize(window, [this](WindowHandle, const WindowRect& r) {
            ++resizes;
            desktop.SetRect(pageWindow, WindowRect{r.left + kFrameLeft, r.top + kFrameTop, r.right - kFrameRight,
                                                   r.bottom - kFrameBottom});
            if (page)
                page->SetSize(r.Width() - kFrameLeft - kFrameRight, r.Height() - kFrameTop - kFrameBottom);
            Repaint();
        });
        model->Start(desktop.TickCount());
        Repaint();
    }

    void Repaint()
    {
        CxImage gamePage, shown, frame;
        if (page) {
            PaintGamePage(model->Situation(), gamePage);
            page->Render(gamePage, shown);
        } else {
            PaintGamePage(model->Situation(), pageScaleShown, shown);
        }
        WindowRect rect;
        desktop.WindowRectOf(window, rect);
        PaintBrowserWindow(shown, rect.Width(), rect.Height(), kFrameLeft, kFrameTop, frame);
        desktop.Paint(window, frame);
        desktop.Paint(pageWindow, shown);
        painted = model->Revision();
    }

    // The auto-play loop in short: read, decide, wait for a search, click;
    // the game's own clock moves with the desktop's.
    void Play(int games, int mostSteps)
    {
        for (int step = 0; step < mostSteps && model->GamesFinished() < games; ++step) {
            model->Update(desktop.TickCount());
            if (model->Revision() != painted)
                Repaint();
            const std::string state = screen.ReadGameState();
            const std::vector<int32_t> actions = engine.Decide(state);
            while (engine.searching.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            aimedCell = -1;
            const ShotPoint shot = engine.shot.load();
            for (size_t i = 0; i < engine.screenBoard.size(); ++i) {
                if (engine.screenBoard[i].x == shot.x && engine.screenBoard[i].y == shot.y)
                    aimedCell = int(i);
            }
            screen.PerformActions(actions);
            aimedCell = -1;
            desktop.AdvanceClock(kStepUnitMs);
        }
    }

    // The game-page point shown at a page-area point.
    bool ToGamePage(int x, int y, int& gameX, int& gameY) const
    {
        if (page)
            return page->ToGamePage(x, y, gameX, gameY);
        // Page point p is drawn around p * scale: a screen pixel shows the
        // page pixel its centre falls in.
        gameX = int(std::floor((x + 0.5) / pageScaleShown));
        gameY = int(std::floor((y + 0.5) / pageScaleShown));
        return x >= 0 && y >= 0 && gameX < kPageWidth && gameY < kPageHeight;
    }

    int Events(const std::vector<GameEvent>& events, const std::string& name) const
    {
        int n = 0;
        for (const GameEvent& e : events)
            n += e.Name() == name;
        return n;
    }

    SimDesktop desktop;
    ScopedPlatform installed;
    Engine engine;
    TestClickPermission permission;
    GameScreen screen{engine};
    std::optional<GameModel> model;
    std::optional<BrowserPage> page;
    WindowHandle window = 0, pageWindow = 0;
    uint64_t painted = 0;
    double pageScaleShown = 1.0;
    // The grid cell the engine's shot aims at while the actions are clicked;
    // -1 otherwise. A click on a cell must hit that cell's picture.
    int aimedCell = -1;
    int clicksOutside = 0, illegalClicks = 0, shotsOffTarget = 0, shotsChecked = 0, zoomResets = 0, resizes = 0;
};

} // namespace

TEST_F(ReaderPlaysModelTest, TheReaderAndTheEnginePlayWholeGamesAfterFixingZoomAndPageSize)
{
    GameOptions options;
    options.seed = 77;
    options.games = 2;
    options.disturbances = kAllDisturbances;
    Open(options, 840, 580, true);

    Play(2, 4000);

    const std::vector<GameEvent> events = model->TakeEvents();
    EXPECT_EQ(model->GamesFinished(), 2);
    EXPECT_EQ(zoomResets, 1) << "the zoom is reset once for the window";
    EXPECT_TRUE(page->SizeFits()) << page->Width() << " x " << page->Height();
    EXPECT_GE(resizes, 1);
    EXPECT_LE(resizes, 2) << "height and width, then nothing more";
    EXPECT_EQ(clicksOutside, 0);
    EXPECT_EQ(illegalClicks, 0);
    EXPECT_EQ(shotsOffTarget, 0);
    EXPECT_EQ(Events(events, "game_end"), 2);
    for (const GameEvent& e : events) {
        if (e.Name() == "shot") {
            EXPECT_TRUE(e.Flag("legal")) << "cell " << e.Int("cell");
        }
        if (e.Name() == "game_end") {
            EXPECT_EQ(e.Int("hits"), 21);
            EXPECT_LE(e.Int("shots"), 100);
        }
    }
    // The game went through every screen and met its disturbances.
    EXPECT_GE(Events(events, "overlay"), 2) << "shown and dismissed";
    EXPECT_GE(Events(events, "weapon"), 2) << "offered and armed";
    // After the second game the last Play Again closed the harbour.
    Play(3, 20);
    EXPECT_EQ(model->CurrentPhase(), Phase::Closed);
}

TEST_F(ReaderPlaysModelTest, AWholeGameIsPlayedOnAPageDrawnAt150Percent)
{
    GameOptions options;
    options.seed = 31;
    options.games = 1;
    options.disturbances = kAllDisturbances;
    OpenScaled(options, 1.5);

    Play(1, 3000);

    const std::vector<GameEvent> events = model->TakeEvents();
    EXPECT_EQ(model->GamesFinished(), 1);
    EXPECT_EQ(readerState.pageScale, 1.5);
    EXPECT_EQ(resizes, 0) << "the page area is the game's size at 150 %";
    EXPECT_EQ(clicksOutside, 0);
    EXPECT_EQ(illegalClicks, 0);
    EXPECT_EQ(shotsOffTarget, 0);
    EXPECT_GE(shotsChecked, 21);
    ASSERT_EQ(Events(events, "game_end"), 1);
    for (const GameEvent& e : events) {
        if (e.Name() == "game_end") {
            EXPECT_EQ(e.Int("hits"), 21);
            EXPECT_LE(e.Int("shots"), 100);
        }
    }
    EXPECT_GE(Events(events, "overlay"), 2) << "shown and dismissed";
    EXPECT_GE(Events(events, "weapon"), 2) << "offered and armed";
}
