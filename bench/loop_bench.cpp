// One monitor tick of the game loop with the game on the board screen, as
// the dialog runs it every 500 ms while the user plays: the confirming locate
// pass, the board-screen reading and the engine's decision on a grid it has
// already searched. The screen grab is left out: the desktop hands over a
// copy of the window's pixels made while the clock is stopped. Templates come
// from memory, as the program's bitmap resources do.

#include "app/EngineAdvisor.h"
#include "app/GameScreenReader.h"
#include "app/LoopController.h"
#include "app/TimerQueue.h"
#include "app/tests/LoopFakes.h"
#include "bench/PreparedDesktop.h"
#include "bench/SummaryCollector.h"
#include "engine/Engine.h"
#include "image/BmpFileReader.h"
#include "platform/SimDesktop.h"
#include "resources/BitmapFolder.h"
#include "screen/GameScreen.h"
#include "settings/ProgramSettings.h"
#include "sim/ScenePainter.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

namespace {

// The program's bitmaps, loaded once into the desktop's resources.
bool LoadBitmaps(SimDesktop& desktop)
{
    int loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BitmapFolder())) {
        if (entry.path().extension() != ".bmp")
            continue;
        CxImage picture;
        if (!ReadBmpFile(entry.path().string().c_str(), picture))
            return false;
        desktop.AddBitmap(std::stoi(entry.path().stem().string()), picture);
        ++loaded;
    }
    return loaded > 0;
}

// The board screen of a game under way, in a browser window in front.
struct Scene {
    PreparedDesktop desktop;
    ScopedPlatform installed{desktop};
    CxImage capture;
    bool ready = false;

    Scene()
    {
        if (!LoadBitmaps(desktop))
            return;
        UsePlatformTemplates();
        FillBlankScreenState();
        sim::GameSituation board = sim::DefaultSituation(4);
        std::mt19937 random(11);
        for (auto& cell : board.cells)
            cell = random() % 4 == 0 ? (random() % 2 ? sim::CellState::Miss : sim::CellState::Hit)
                                     : sim::CellState::Water;
        const int32_t width = 864, height = 688, pageLeft = 8, pageTop = 80;
        const WindowRect rect{300, 200, 300 + width, 200 + height};
        CxImage page, framed;
        sim::PaintGamePage(board, page);
        sim::PaintBrowserWindow(page, width, height, pageLeft, pageTop, framed);
        const WindowHandle window = desktop.AddWindow("Chrome_WidgetWin_1", "Naval Battle - Browser", rect);
        desktop.Paint(window, framed);
        desktop.SetForeground(window);
        desktop.GrabScreen(WindowRect{rect.left, rect.top, rect.right + 1, rect.bottom + 1}, capture);
        ready = true;
    }
};

void MonitorTick(benchmark::State& state)
{
    Scene scene;
    if (!scene.ready) {
        state.SkipWithError("the program's bitmaps could not be read");
        return;
    }
    ProgramSettings = ProgramSettingsRecord{}; // "Always hint" on: the tick decides
    Engine engine;
    GameScreen screen(engine);
    GameScreenReader reader(screen);
    EngineAdvisor advisor(engine);
    RecordingHint hint;
    RecordingView view;
    TimerQueue timers([](int) {});
    LoopController loop(reader, advisor, hint, view, timers);
    loop.Start();

    // Find the game, let the first search of this grid end; from then on a
    // tick confirms, reads and decides without starting another.
    for (int pass = 0; pass < 20 && !screen.IsGameAreaKnown(); ++pass) {
        scene.desktop.PrepareNextGrab(scene.capture);
        screen.LocateGameArea();
    }
    for (int tick = 0; tick < 3; ++tick) {
        scene.desktop.PrepareNextGrab(scene.capture);
        loop.OnTimer(IDT_MONITOR);
        while (engine.searching.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (view.lines[0] != "Monitoring game..." || hint.hints.empty() || hint.hints.back() != std::vector<int32_t>{kFireAction}) {
        state.SkipWithError("the scene did not read as a board with a shot to fire");
        return;
    }

    for (auto _ : state) {
        state.PauseTiming();
        scene.desktop.PrepareNextGrab(scene.capture);
        hint.hints.clear();
        hint.states.clear();
        state.ResumeTiming();
        loop.OnTimer(IDT_MONITOR);
    }
    if (engine.searching.load() || hint.hints.back() != std::vector<int32_t>{kFireAction})
        state.SkipWithError("a tick started a search or lost the shot");
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("monitor_tick", MonitorTick)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
    benchmark::Initialize(&argc, argv);
    SummaryCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::cout << "loop: tick_us=" << collector.Figure("monitor_tick") << std::endl;
    return 0;
}
