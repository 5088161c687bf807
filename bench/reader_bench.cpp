// The game screen reader on a board-screen page in a browser window picture,
// all in memory. The screen grab itself is left out: the desktop hands over a
// prepared copy of the window's pixels, made before the clock starts. The
// templates come from memory, as the program's bitmap resources do.
//
// cold locate: the first pass of a new reader, over the top-left quarter of
//              the window, once finding the board there and once (the
//              costlier case) searching a quarter without any anchor;
// confirm+read: ReadGameState once the game is known: the confirming pass in
//              the box around the anchor, the 23 element checks of the board
//              screen, the 100 cells and the board picture.
// scale:       the board drawn at 150 % in a new window whose dots per inch
//              say 100 %: the passes until its scale is found (each grab
//              prepared before its pass is timed), the scaled templates
//              made on the way (once), and the confirming locate at 1.5
//              beside the one at 1.0.

#include "bench/PreparedDesktop.h"
#include "engine/Engine.h"
#include "image/BmpFileReader.h"
#include "platform/SimDesktop.h"
#include "resources/BitmapFolder.h"
#include "pixels/TemplateStore.h"
#include "screen/GameScreen.h"
#include "screen/ReaderState.h"
#include "sim/ScenePainter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

double Microseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

struct Figures {
    double median = 0, p90 = 0, best = 0;
};

// Runs `prepare` untimed and `work` timed, `runs` times.
Figures Measure(int runs, const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(Microseconds(std::chrono::steady_clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    return Figures{times[times.size() / 2], times[times.size() * 9 / 10], times.front()};
}

void Print(const char* what, const Figures& f)
{
    std::printf("%-44s median %8.1f us   p90 %8.1f us   best %8.1f us\n", what, f.median, f.p90, f.best);
}

} // namespace

int main()
{
    // Templates from memory, loaded once from the source tree's bitmaps.
    std::map<int, CxImage> templates;
    bool templateMissing = false;
    SetTemplateSource([&templates, &templateMissing](int id, CxImage& out) {
        auto it = templates.find(id);
        if (it == templates.end()) {
            CxImage loaded;
            const std::string path = std::string(BitmapFolder()) + "/" + std::to_string(id) + ".bmp";
            if (!ReadBmpFile(path.c_str(), loaded)) {
                std::printf("reader: cannot read %s\n", path.c_str());
                templateMissing = true;
                return false;
            }
            it = templates.emplace(id, std::move(loaded)).first;
        }
        out = it->second;
        return true;
    });

    PreparedDesktop desktop;
    ScopedPlatform installed(desktop);

    // The board screen with a game under way, in a browser window.
    sim::GameSituation board = sim::DefaultSituation(4);
    std::mt19937 random(11);
    for (auto& cell : board.cells)
        cell = random() % 3 == 0 ? sim::CellState(1 + random() % 4) : sim::CellState::Water;
    board.elements[element::kWeaponBanner] = board.elements[element::kColumnWeapon] = true;
    const int32_t width = 864, height = 688, pageLeft = 8, pageTop = 80;
    const WindowRect rect{300, 200, 300 + width, 200 + height};

    CxImage page, framed;
    sim::PaintGamePage(board, page);
    sim::PaintBrowserWindow(page, width, height, pageLeft, pageTop, framed);
    WindowHandle window = desktop.AddWindow("Chrome_WidgetWin_1", "Naval Battle - Browser", rect);
    desktop.Paint(window, framed);
    desktop.SetForeground(window);

    CxImage capture;
    desktop.GrabScreen(WindowRect{rect.left, rect.top, rect.right + 1, rect.bottom + 1}, capture);

    // The same window with the page scrolled away: no anchor anywhere.
    CxImage emptyCapture = capture;
    for (int32_t line = pageTop; line < emptyCapture.Height(); ++line)
        for (int32_t x = 0; x < emptyCapture.Width(); ++x)
            emptyCapture.SetPixelAt(x, emptyCapture.Height() - 1 - line,
                                    RgbColour(uint8_t(20 + x % 7), uint8_t(60 + line % 5), 110));

    Engine engine;
    std::unique_ptr<GameScreen> screen;
    const int runs = 300;

    auto coldStart = [&](const CxImage& picture) {
        screen.reset();
        ResetReaderState();
        screen = std::make_unique<GameScreen>(engine);
        desktop.PrepareNextGrab(picture);
    };
    bool allFound = true;
    const Figures coldFound = Measure(runs, [&] { coldStart(capture); }, [&] { allFound &= screen->LocateGameArea(); });
    bool noneFound = true;
    const Figures coldEmpty =
        Measure(runs, [&] { coldStart(emptyCapture); }, [&] { noneFound &= !screen->LocateGameArea(); });

    coldStart(capture);
    screen->LocateGameArea();
    std::string state;
    const Figures confirmRead =
        Measure(runs, [&] { desktop.PrepareNextGrab(capture); }, [&] { state = screen->ReadGameState(); });

    coldStart(capture);
    screen->LocateGameArea();
    bool confirmed = true;
    const Figures locate100 = Measure(runs, [&] { desktop.PrepareNextGrab(capture); },
                                      [&] { confirmed &= screen->LocateGameArea(); });

    // The same board at 150 % in a window of its own.
    const double scale = 1.5;
    desktop.DestroyWindow(window);
    CxImage scaledPage, scaledFramed;
    sim::PaintGamePage(board, scale, scaledPage);
    const int32_t scaledWidth = scaledPage.Width() + 2 * pageLeft, scaledHeight = scaledPage.Height() + pageTop + 8;
    const WindowRect scaledRect{100, 40, 100 + scaledWidth, 40 + scaledHeight};
    sim::PaintBrowserWindow(scaledPage, scaledWidth, scaledHeight, pageLeft, pageTop, scaledFramed);
    WindowHandle scaledWindow = desktop.AddWindow("Chrome_WidgetWin_1", "Naval Battle - Browser", scaledRect);
    desktop.Paint(scaledWindow, scaledFramed);
    desktop.SetForeground(scaledWindow);
    desktop.SetDpi(96);
    CxImage scaledCapture;
    desktop.GrabScreen(WindowRect{scaledRect.left, scaledRect.top, scaledRect.right + 1, scaledRect.bottom + 1},
                       scaledCapture);

    coldStart(scaledCapture);
    int findPasses = 0;
    bool scaleFound = false;
    double findMs = 0;
    for (; findPasses < 30 && !scaleFound; ++findPasses) {
        desktop.PrepareNextGrab(scaledCapture);
        const auto passStart = std::chrono::steady_clock::now();
        scaleFound = screen->LocateGameArea();
        findMs += Microseconds(std::chrono::steady_clock::now() - passStart) / 1000.0;
    }
    scaleFound &= readerState.pageScale == scale;
    const Figures locate150 = Measure(runs, [&] { desktop.PrepareNextGrab(scaledCapture); },
                                      [&] { confirmed &= screen->LocateGameArea(); });

    if (templateMissing)
        return 1;
    if (!scaleFound || !confirmed) {
        std::printf("reader: the scaled scene did not read as expected (%d %d %.2f)\n", scaleFound, confirmed,
                    readerState.pageScale);
        return 1;
    }
    const int turn = readerState.regionTurn;
    if (!allFound || !noneFound || state[element::kWeaponSelect] != kShown || turn != 7 ||
        engine.screenBoard.size() != 100) {
        std::printf("reader: the benchmark scene did not read as expected (%d %d %s %d %zu)\n", allFound, noneFound,
                    state.c_str(), turn, engine.screenBoard.size());
        return 1;
    }

    std::printf("Game screen reader, %d runs each, window %d x %d, screen grab excluded\n", runs, width, height);
    Print("cold locate, quarter holding the board", coldFound);
    Print("cold locate, quarter without an anchor", coldEmpty);
    Print("confirming pass + board-screen ReadGameState", confirmRead);
    std::printf("state read: %s\n", state.c_str());
    Print("confirming locate at 1.0", locate100);
    Print("confirming locate at 1.5", locate150);
    std::printf("scale found after %d passes, scaled templates made on the way\n", findPasses);
    std::printf("reader: cold_locate_us=%.0f confirm_read_us=%.0f\n", std::max(coldFound.median, coldEmpty.median),
                confirmRead.median);
    std::printf("scale: find_ms=%.1f locate_us_1_00=%.1f locate_us_1_50=%.1f\n", findMs, locate100.median,
                locate150.median);
    return 0;
}
