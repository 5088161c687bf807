#pragma once
// A fresh simulated desktop, reader and engine for every test, with the
// process-wide state of the reader put back to its start and auto-play off.

#include "engine/Engine.h"
#include "engine/Random.h"
#include "pixels/TemplateStore.h"
#include "platform/SimDesktop.h"
#include "resources/BitmapFolder.h"
#include "screen/GameScreen.h"
#include "screen/ReaderState.h"
#include "screen/tests/TestClickPermission.h"
#include "settings/ProgramSettings.h"
#include "sim/ScenePainter.h"

#include <gtest/gtest.h>

#include <optional>

class ReaderTest : public ::testing::Test {
protected:
    ReaderTest() : desktop(1920, 1080), installed(desktop)
    {
        ResetReaderState();
        screen->SetClickPermission(&permission);
        ProgramSettings = ProgramSettingsRecord{};
        SeedRandom(1);
        // The game's pictures from the source tree, both as the reader's
        // templates and as the program's bitmap resources.
        SetTemplateSource(TemplateFolder(BitmapFolder()));
        desktop.SetBitmapFolder(BitmapFolder());
    }
    ~ReaderTest() override
    {
        ResetReaderState();
        SetTemplateSource(nullptr);
    }

    // A new reader over fresh process-wide state, as at the program's start.
    void Restart()
    {
        screen.reset();
        ResetReaderState();
        screen.emplace(engine);
        screen->SetClickPermission(&permission);
    }

    // A plain top-level window that passes every eligibility rule.
    WindowHandle AddAppWindow(const std::string& className = "AppWindowClass", const std::string& title = "An app",
                              WindowRect rect = WindowRect{100, 100, 900, 700})
    {
        return desktop.AddWindow(className, title, rect);
    }

    SimDesktop desktop;
    ScopedPlatform installed;
    Engine engine;
    TestClickPermission permission;
    std::optional<GameScreen> screen{std::in_place, engine};
};

// Where a game window lies on screen and where its page lies in it.
struct GameLayout {
    WindowRect rect{200, 100, 200 + 864, 100 + 688};
    int32_t pageLeft = 8;
    int32_t pageTop = 80;
    int32_t pageWidth = sim::kPageWidth;
    int32_t pageHeight = sim::kPageHeight;
    std::string className = "Chrome_WidgetWin_1";
    std::string pageClassName = "Chrome_RenderWidgetHostHWND";
};

// A browser window on the simulated desktop showing a game page drawn by the
// scene renderer: the frame and bars, and a page child at (pageLeft, pageTop)
// of the window, as a Chromium browser lays itself out.
class GameTest : public ReaderTest {
protected:
    using Layout = GameLayout;


    WindowHandle OpenGame(const sim::GameSituation& s, const Layout& layout = Layout())
    {
        this->layout = layout;
        game = desktop.AddWindow(layout.className, "Naval Battle - Browser", layout.rect);
        const int32_t left = layout.rect.left + layout.pageLeft;
        const int32_t top = layout.rect.top + layout.pageTop;
        pageWindow = desktop.AddChild(game, layout.pageClassName, "",
                                      WindowRect{left, top, left + layout.pageWidth, top + layout.pageHeight});
        Show(s);
        desktop.SetForeground(game);
        return game;
    }

    // Closes the game window and starts a new reader.
    void StartOver()
    {
        desktop.DestroyWindow(game);
        game = pageWindow = 0;
        Restart();
    }

    // Draws the situation into the open game window.
    void Show(const sim::GameSituation& s)
    {
        situation = s;
        sim::PaintGamePage(s, page);
        CxImage frame;
        sim::PaintBrowserWindow(page, layout.rect.Width(), layout.rect.Height(), layout.pageLeft, layout.pageTop,
                                frame);
        desktop.Paint(game, frame);
        desktop.Paint(pageWindow, page);
    }

    // Page point to window-relative point.
    Point InWindow(int32_t pageX, int32_t pageY) const { return Point{layout.pageLeft + pageX, layout.pageTop + pageY}; }
    Point ExpectedOrigin() const { return InWindow(situation.originX, situation.originY); }
    Rect InWindow(const sim::PageRect& r) const
    {
        return Rect{layout.pageLeft + r.left, layout.pageTop + r.top, layout.pageLeft + r.right,
                    layout.pageTop + r.bottom};
    }

    // Locate passes until one finds the game; how many it took, 0 when none did.
    int PassesToFind(int most)
    {
        for (int pass = 1; pass <= most; ++pass) {
            if (screen->LocateGameArea())
                return pass;
        }
        return 0;
    }

    Layout layout;
    WindowHandle game = 0;
    WindowHandle pageWindow = 0;
    sim::GameSituation situation;
    CxImage page;
};
