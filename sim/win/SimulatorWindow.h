#pragma once
// The simulator's window: a top-level window of the browser's class with a
// tab-like title and a strip of browser bars, and a page child of the
// browser's page-widget class that shows the game page. Clicks on the page go
// to the game model, Ctrl+0 resets the page's zoom, a resize lays the page
// out again; everything the game does is written to the event log.

#include "sim/BrowserPage.h"
#include "sim/EventLog.h"
#include "sim/GameModel.h"
#include "sim/SimulatorOptions.h"

#include <windows.h>

namespace sim {

class SimulatorWindow {
public:
    static constexpr const char* kFrameClass = "Chrome_WidgetWin_1";
    static constexpr const char* kPageClass = "Chrome_RenderWidgetHostHWND";
    static constexpr const char* kTitle = "Naval Battle - Chromium";
    // Height of the tab strip and address bar above the page.
    static constexpr int kBarsHeight = 80;

    explicit SimulatorWindow(const SimulatorOptions& options);

    // Opens the log and the window; false when either fails.
    bool Create(HINSTANCE instance);
    // Runs the message loop until the window is closed; the process exit code.
    int Run();

private:
    static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnFrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPageMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void OnSize(int clientWidth, int clientHeight);
    void OnTimer();
    void OnKeyDown(WPARAM key);
    void OnPageClick(int x, int y);
    void PaintFrame(HWND window);
    void PaintPage(HWND window);
    void LogPageSize();
    void Flush();

    SimulatorOptions m_options;
    GameModel m_model;
    BrowserPage m_page;
    EventLog m_log;
    HWND m_frame = nullptr;
    HWND m_pageWindow = nullptr;
    // The page picture as last rendered, and what it was rendered from.
    CxImage m_shown;
    uint64_t m_shownRevision = ~0ull;
    bool m_shownStale = true;
};

} // namespace sim
