#include "platform/Win32Platform.h"

#include "image/CxImage.h"
#include "platform/Win32ScreenGrab.h"

#include <windows.h>
#include <dwmapi.h>
#include <mmsystem.h>

#include <ctime>

namespace {

HWND H(WindowHandle window) { return reinterpret_cast<HWND>(window); }
WindowHandle W(HWND window) { return reinterpret_cast<WindowHandle>(window); }

BOOL CALLBACK CollectWindow(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(W(window));
    return TRUE;
}

// What WindowsInFront collects while EnumWindows walks the z-order from the front.
struct FrontSearch {
    HWND window;
    RECT area;
    std::vector<WindowHandle> covering;
    bool reached = false;
};

// A window the compositor keeps off screen (a suspended store app, a window
// on another virtual desktop) is "visible" to IsWindowVisible yet shows nothing.
bool IsCloaked(HWND window)
{
    DWORD cloaked = 0;
    return SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_CLOAKED, &cloaked, sizeof cloaked)) && cloaked != 0;
}

BOOL CALLBACK CollectCovering(HWND window, LPARAM param)
{
    FrontSearch& search = *reinterpret_cast<FrontSearch*>(param);
    if (window == search.window) {
        search.reached = true;
        return FALSE;
    }
    RECT r, overlap;
    if (::IsWindowVisible(window) && !IsIconic(window) && GetWindowRect(window, &r) &&
        IntersectRect(&overlap, &r, &search.area) && !IsCloaked(window))
        search.covering.push_back(W(window));
    return TRUE;
}

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list)
{
    MONITORINFO info;
    info.cbSize = sizeof info;
    if (GetMonitorInfoA(monitor, &info)) {
        const RECT& r = info.rcMonitor;
        reinterpret_cast<std::vector<WindowRect>*>(list)->push_back(WindowRect{r.left, r.top, r.right, r.bottom});
    }
    return TRUE;
}

} // namespace

Win32Platform::Win32Platform() : m_grab(std::make_unique<Win32ScreenGrab>()) {}

Win32Platform::~Win32Platform() = default;

std::vector<WindowHandle> Win32Platform::TopLevelWindows()
{
    std::vector<WindowHandle> windows;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<WindowHandle> Win32Platform::DescendantWindows(WindowHandle parent)
{
    std::vector<WindowHandle> windows;
    EnumChildWindows(H(parent), CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::string Win32Platform::ClassNameOf(WindowHandle window, size_t bufferChars)
{
    // Class names are at most 256 characters long.
    if (bufferChars == 0)
        bufferChars = 257;
    std::string buffer(bufferChars, '\0');
    int length = GetClassNameA(H(window), &buffer[0], int(bufferChars));
    buffer.resize(length > 0 ? size_t(length) : 0);
    return buffer;
}

std::string Win32Platform::TitleOf(WindowHandle window, size_t bufferChars)
{
    if (bufferChars == 0)
        bufferChars = size_t(GetWindowTextLengthA(H(window))) + 1;
    std::string buffer(bufferChars, '\0');
    int length = GetWindowTextA(H(window), &buffer[0], int(bufferChars));
    buffer.resize(length > 0 ? size_t(length) : 0);
    return buffer;
}

bool Win32Platform::WindowRectOf(WindowHandle window, WindowRect& out)
{
    RECT r;
    if (!GetWindowRect(H(window), &r))
        return false;
    out = WindowRect{r.left, r.top, r.right, r.bottom};
    return true;
}

bool Win32Platform::IsWindow(WindowHandle window) { return ::IsWindow(H(window)) != FALSE; }

bool Win32Platform::IsWindowVisible(WindowHandle window) { return ::IsWindowVisible(H(window)) != FALSE; }

uint32_t Win32Platform::WindowStyle(WindowHandle window)
{
    return uint32_t(GetWindowLongA(H(window), GWL_STYLE));
}

bool Win32Platform::IsMinimised(WindowHandle window) { return IsIconic(H(window)) != FALSE; }

WindowHandle Win32Platform::ParentOf(WindowHandle window) { return W(GetParent(H(window))); }

WindowHandle Win32Platform::DesktopWindow() { return W(GetDesktopWindow()); }

WindowHandle Win32Platform::WindowFromPoint(ScreenPoint point)
{
    return W(::WindowFromPoint(POINT{point.x, point.y}));
}

WindowHandle Win32Platform::ForegroundWindow() { return W(GetForegroundWindow()); }

bool Win32Platform::SetForegroundWindow(WindowHandle window) { return ::SetForegroundWindow(H(window)) != FALSE; }

bool Win32Platform::ResizeWindow(WindowHandle window, int32_t width, int32_t height)
{
    return SetWindowPos(H(window), nullptr, 0, 0, width, height,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER) != FALSE;
}

WindowHandle Win32Platform::FindTopLevelWindow(const std::string& className, const std::string& title)
{
    return W(FindWindowA(className.empty() ? nullptr : className.c_str(), title.empty() ? nullptr : title.c_str()));
}

std::vector<WindowHandle> Win32Platform::WindowsInFront(WindowHandle window, const WindowRect& area)
{
    // EnumWindows rather than a GetWindow walk: the z-order may change during
    // the walk, and EnumWindows works on a snapshot of it.
    FrontSearch search{H(window), RECT{area.left, area.top, area.right, area.bottom}, {}};
    EnumWindows(CollectCovering, reinterpret_cast<LPARAM>(&search));
    if (!search.reached)
        search.covering.clear(); // not a top-level window: nothing known
    return search.covering;
}

bool Win32Platform::GrabScreen(const WindowRect& area, CxImage& out)
{
    return m_grab->Grab(area, out);
}

bool Win32Platform::CopyWindow(WindowHandle window, WindowCopy how, CxImage& out)
{
    return m_grab->CopyWindow(H(window), how, out);
}

ScreenSize Win32Platform::PrimaryScreenSize()
{
    return ScreenSize{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

WindowRect Win32Platform::VirtualScreen()
{
    int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return WindowRect{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                      top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

int32_t Win32Platform::MonitorCount() { return GetSystemMetrics(SM_CMONITORS); }

std::vector<WindowRect> Win32Platform::MonitorRects()
{
    std::vector<WindowRect> monitors;
    EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

int32_t Win32Platform::WindowDpi(WindowHandle window)
{
    // GetDpiForWindow exists from Windows 10 1607 on; looked up once by name
    // so the program still starts on older systems.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow) {
        if (const UINT dpi = dpiForWindow(H(window)))
            return int32_t(dpi);
    }
    HDC screen = GetDC(nullptr);
    if (!screen)
        return 96;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

uint32_t Win32Platform::SendInput(const std::vector<InputRecord>& records)
{
    std::vector<INPUT> inputs(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const InputRecord& r = records[i];
        INPUT& in = inputs[i];
        ZeroMemory(&in, sizeof in);
        if (r.type == InputRecord::Keyboard) {
            in.type = INPUT_KEYBOARD;
            in.ki.wVk = r.keyboard.vk;
            in.ki.wScan = r.keyboard.scan;
            in.ki.dwFlags = r.keyboard.flags;
            in.ki.time = r.keyboard.time;
            in.ki.dwExtraInfo = r.keyboard.extraInfo;
        } else {
            in.type = INPUT_MOUSE;
            in.mi.dx = r.mouse.dx;
            in.mi.dy = r.mouse.dy;
            in.mi.mouseData = r.mouse.mouseData;
            in.mi.dwFlags = r.mouse.flags;
            in.mi.time = r.mouse.time;
            in.mi.dwExtraInfo = r.mouse.extraInfo;
        }
    }
    if (inputs.empty())
        return 0;
    return ::SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

ScreenPoint Win32Platform::CursorPosition()
{
    POINT p{0, 0};
    GetCursorPos(&p);
    return ScreenPoint{p.x, p.y};
}

bool Win32Platform::SetCursorPosition(ScreenPoint point) { return SetCursorPos(point.x, point.y) != FALSE; }

int16_t Win32Platform::AsyncKeyState(int32_t virtualKey) { return int16_t(GetAsyncKeyState(virtualKey)); }

bool Win32Platform::MouseButtonsSwapped() { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }

uint32_t Win32Platform::TickCount() { return GetTickCount(); }

void Win32Platform::Sleep(uint32_t milliseconds) { ::Sleep(milliseconds); }

int64_t Win32Platform::CalendarTime() { return int64_t(std::time(nullptr)); }

LocalDateTime Win32Platform::LocalTime()
{
    SYSTEMTIME t;
    GetLocalTime(&t);
    return LocalDateTime{t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

void Win32Platform::PumpPendingMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool Win32Platform::LoadBitmapById(int32_t id, CxImage& out)
{
    HBITMAP bitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
    if (!bitmap) {
        out.Free();
        return false;
    }
    bool ok = out.FromBitmap(bitmap);
    DeleteObject(bitmap);
    return ok;
}

void Win32Platform::PlaySoundFile(const std::string& path) { sndPlaySoundA(path.c_str(), SND_ASYNC); }

std::string Win32Platform::ModuleFileName() { return ModulePath(nullptr); }

std::string ModulePath(void* module)
{
    // Grow the buffer until the whole path fits: a cut path names another folder.
    for (DWORD size = MAX_PATH;; size *= 2) {
        std::string buffer(size, '\0');
        DWORD length = GetModuleFileNameA(static_cast<HMODULE>(module), &buffer[0], size);
        if (length == 0)
            return std::string();
        if (length < size) {
            buffer.resize(length);
            return buffer;
        }
        if (size >= 32768)
            return std::string();
    }
}
