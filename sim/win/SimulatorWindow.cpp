#include "sim/win/SimulatorWindow.h"

#include "image/SmoothScale.h"
#include "sim/ScenePainter.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

constexpr UINT_PTR kGameClockTimer = 1;
constexpr UINT kGameClockMs = 30;
// The page area the window starts with when asked for a wrong size.
constexpr int kWrongPageWidth = 840, kWrongPageHeight = 580;

// Begins and ends a paint of a window.
class PaintScope {
public:
    explicit PaintScope(HWND window) : m_window(window) { m_dc = BeginPaint(window, &m_paint); }
    ~PaintScope() { EndPaint(m_window, &m_paint); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC Dc() const { return m_dc; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
    HDC m_dc;
};

// Draws a 24-bit picture with its top-left corner at (x, y) of the device context.
void DrawPicture(HDC dc, const CxImage& picture, int x, int y)
{
    if (!picture.IsValid())
        return;
    BITMAPINFO info{};
    static_assert(sizeof(info.bmiHeader) == sizeof(BitmapInfoHeader), "same header layout");
    std::memcpy(&info.bmiHeader, &picture.Header(), sizeof(info.bmiHeader));
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, x, y, DWORD(picture.Width()), DWORD(picture.Height()), 0, 0, 0,
                      UINT(picture.Height()), picture.RowBits(0), &info, DIB_RGB_COLORS);
}

template <typename Handler>
LRESULT Guarded(Handler handler, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        return handler();
    } catch (...) {
        // Nothing may leave a window procedure; the message gets its default handling.
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

SimulatorWindow* OwnerOf(HWND window, UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<SimulatorWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        return owner;
    }
    return reinterpret_cast<SimulatorWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

} // namespace

SimulatorWindow::SimulatorWindow(const SimulatorOptions& options)
    : m_options(options), m_model(options.game),
      m_page(ScaledLength(options.wrongSize ? kWrongPageWidth : kPageWidth, options.scale),
             ScaledLength(options.wrongSize ? kWrongPageHeight : kPageHeight, options.scale), options.zoomed,
             options.scale)
{
}

bool SimulatorWindow::Create(HINSTANCE instance)
{
    if (!m_log.Open(m_options.logPath, GetTickCount()))
        return false;

    WNDCLASSA frameClass{};
    frameClass.lpfnWndProc = FrameProc;
    frameClass.hInstance = instance;
    frameClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    frameClass.lpszClassName = kFrameClass;
    WNDCLASSA pageClass = frameClass;
    pageClass.lpfnWndProc = PageProc;
    pageClass.lpszClassName = kPageClass;
    if (!RegisterClassA(&frameClass) || !RegisterClassA(&pageClass))
        return false;

    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT outer{0, 0, m_page.Width(), m_page.Height() + kBarsHeight};
    AdjustWindowRect(&outer, style, FALSE);
    m_frame = CreateWindowExA(0, kFrameClass, kTitle, style, m_options.windowX, m_options.windowY,
                              outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, this);
    if (!m_frame)
        return false;
    m_pageWindow = CreateWindowExA(0, kPageClass, "", WS_CHILD | WS_VISIBLE, 0, kBarsHeight, m_page.Width(),
                                   m_page.Height(), m_frame, nullptr, instance, this);
    if (!m_pageWindow)
        return false;

    LogPageSize();
    m_model.Start(GetTickCount());
    Flush();
    RECT client{};
    GetClientRect(m_frame, &client);
    OnSize(client.right, client.bottom);
    ShowWindow(m_frame, SW_SHOWNORMAL);
    SetForegroundWindow(m_frame);
    SetFocus(m_pageWindow);
    SetTimer(m_frame, kGameClockTimer, kGameClockMs, nullptr);
    return true;
}

int SimulatorWindow::Run()
{
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}

LRESULT CALLBACK SimulatorWindow::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    SimulatorWindow* owner = OwnerOf(window, message, lParam);
    if (!owner)
        return DefWindowProcA(window, message, wParam, lParam);
    return Guarded([&] { return owner->OnFrameMessage(window, message, wParam, lParam); }, window, message, wParam,
                   lParam);
}

LRESULT CALLBACK SimulatorWindow::PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    SimulatorWindow* owner = OwnerOf(window, message, lParam);
    if (!owner)
        return DefWindowProcA(window, message, wParam, lParam);
    return Guarded([&] { return owner->OnPageMessage(window, message, wParam, lParam); }, window, message, wParam,
                   lParam);
}

LRESULT SimulatorWindow::OnFrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE: OnSize(LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_TIMER:
        if (wParam == kGameClockTimer)
            OnTimer();
        return 0;
    case WM_KEYDOWN: OnKeyDown(wParam); return 0;
    case WM_SETFOCUS:
        if (m_pageWindow)
            SetFocus(m_pageWindow);
        return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: PaintFrame(window); return 0;
    case WM_DESTROY:
        KillTimer(window, kGameClockTimer);
        m_log.Write(GameEvent("exit").Add("games_finished", m_model.GamesFinished()), GetTickCount());
        m_log.Close();
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT SimulatorWindow::OnPageMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        SetFocus(window);
        OnPageClick(short(LOWORD(lParam)), short(HIWORD(lParam)));
        return 0;
    case WM_KEYDOWN: OnKeyDown(wParam); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: PaintPage(window); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

// The page fills the client area below the bars; the game stretches to it.
void SimulatorWindow::OnSize(int clientWidth, int clientHeight)
{
    if (!m_pageWindow)
        return;
    const int width = std::max(clientWidth, 1), height = std::max(clientHeight - kBarsHeight, 1);
    MoveWindow(m_pageWindow, 0, kBarsHeight, width, height, TRUE);
    InvalidateRect(m_frame, nullptr, FALSE);
    if (width == m_page.Width() && height == m_page.Height())
        return;
    m_page.SetSize(width, height);
    m_shownStale = true;
    LogPageSize();
    InvalidateRect(m_pageWindow, nullptr, FALSE);
}

void SimulatorWindow::OnTimer()
{
    m_model.Update(GetTickCount());
    Flush();
    if (m_model.Revision() != m_shownRevision)
        InvalidateRect(m_pageWindow, nullptr, FALSE);
}

void SimulatorWindow::OnKeyDown(WPARAM key)
{
    if (key != '0' || GetKeyState(VK_CONTROL) >= 0)
        return;
    const bool changed = m_page.ResetZoom();
    m_log.Write(GameEvent("zoom_reset").Add("changed", changed), GetTickCount());
    if (changed) {
        m_shownStale = true;
        InvalidateRect(m_pageWindow, nullptr, FALSE);
    }
}

void SimulatorWindow::OnPageClick(int x, int y)
{
    POINT screen{x, y};
    ClientToScreen(m_pageWindow, &screen);
    const int kind = KindOf(m_model.CurrentPhase());
    int pageX = 0, pageY = 0;
    const bool onPage = m_page.ToGamePage(x, y, pageX, pageY);
    const ClickResult result = onPage ? m_model.Click(pageX, pageY, GetTickCount()) : ClickResult{};
    m_log.Write(ClickLogEntry(screen.x, screen.y, onPage, pageX, pageY, kind, result), GetTickCount());
    Flush();
    if (m_model.Revision() != m_shownRevision)
        InvalidateRect(m_pageWindow, nullptr, FALSE);
}

// The page area's size and where it lies on screen, so a driver can aim at the page.
void SimulatorWindow::LogPageSize()
{
    POINT corner{0, 0};
    ClientToScreen(m_pageWindow, &corner);
    m_log.Write(GameEvent("page_size")
                    .Add("width", m_page.Width())
                    .Add("height", m_page.Height())
                    .Add("fits", m_page.SizeFits())
                    .Add("zoomed", m_page.Zoomed())
                    .Add("screen_x", int(corner.x))
                    .Add("screen_y", int(corner.y)),
                GetTickCount());
}

void SimulatorWindow::Flush() { m_log.Write(m_model.TakeEvents(), GetTickCount()); }

void SimulatorWindow::PaintFrame(HWND window)
{
    PaintScope paint(window);
    RECT client{};
    GetClientRect(window, &client);
    CxImage bars;
    PaintBrowserWindow(CxImage(), std::max(int(client.right), 1), kBarsHeight, 0, 0, bars);
    DrawPicture(paint.Dc(), bars, 0, 0);
}

void SimulatorWindow::PaintPage(HWND window)
{
    PaintScope paint(window);
    if (m_shownStale || m_model.Revision() != m_shownRevision) {
        CxImage gamePage;
        PaintGamePage(m_model.Situation(), m_page.Scale(), gamePage);
        m_page.Render(gamePage, m_shown);
        m_shownRevision = m_model.Revision();
        m_shownStale = false;
    }
    DrawPicture(paint.Dc(), m_shown, 0, 0);
}

} // namespace sim
