#pragma once
// The operations the program needs from the operating system, as one narrow
// abstract interface. The Windows build installs the Win32 backend; tests
// install a simulated desktop. Nothing here includes <windows.h>: window
// handles are opaque integers and every record mirrors the Win32 structure
// it stands for, field for field.

#include <cstdint>
#include <string>
#include <vector>

class CxImage;

// A window handle (an HWND on Windows); 0 means no window.
using WindowHandle = uintptr_t;

// A screen rectangle as GetWindowRect reports it: right and bottom are
// exclusive, so the width is right - left.
struct WindowRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool Contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const WindowRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const WindowRect& o) const { return !(*this == o); }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Intersects(const WindowRect& o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// A point in screen pixels.
struct ScreenPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const ScreenPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const ScreenPoint& o) const { return !(*this == o); }
};

struct ScreenSize {
    int32_t width = 0;
    int32_t height = 0;
};

// Mouse input flags (the values of MOUSEEVENTF_*).
enum MouseInputFlag : uint32_t {
    kMouseMove = 0x0001,
    kMouseLeftDown = 0x0002,
    kMouseLeftUp = 0x0004,
    kMouseRightDown = 0x0008,
    kMouseRightUp = 0x0010,
    kMouseMiddleDown = 0x0020,
    kMouseMiddleUp = 0x0040,
    kMouseVirtualDesk = 0x4000,
    kMouseAbsolute = 0x8000,
};

// Keyboard input flags (the values of KEYEVENTF_*).
enum KeyboardInputFlag : uint32_t {
    kKeyExtended = 0x0001,
    kKeyUp = 0x0002,
};

// Virtual-key codes the program uses.
enum VirtualKey : uint16_t {
    kVkLeftButton = 0x01,
    kVkRightButton = 0x02,
    kVkMiddleButton = 0x04,
    kVkControl = 0x11,
    kVkDigit0 = 0x30,
};

// MOUSEINPUT: absolute coordinates are normalised to 0..65535.
struct MouseInputRecord {
    int32_t dx = 0;
    int32_t dy = 0;
    uint32_t mouseData = 0;
    uint32_t flags = 0;
    uint32_t time = 0;
    uintptr_t extraInfo = 0;
};

// KEYBDINPUT.
struct KeyboardInputRecord {
    uint16_t vk = 0;
    uint16_t scan = 0;
    uint32_t flags = 0;
    uint32_t time = 0;
    uintptr_t extraInfo = 0;
};

// INPUT: a mouse or a keyboard record.
struct InputRecord {
    enum Type : uint32_t { Mouse = 0, Keyboard = 1 };
    Type type = Mouse;
    MouseInputRecord mouse;
    KeyboardInputRecord keyboard;

    static InputRecord MouseRecord(int32_t dx, int32_t dy, uint32_t flags)
    {
        InputRecord r;
        r.type = Mouse;
        r.mouse.dx = dx;
        r.mouse.dy = dy;
        r.mouse.flags = flags;
        return r;
    }
    static InputRecord KeyRecord(uint16_t vk, uint32_t flags)
    {
        InputRecord r;
        r.type = Keyboard;
        r.keyboard.vk = vk;
        r.keyboard.flags = flags;
        return r;
    }
};

// Local date and time of day, as the system clock shows it.
struct LocalDateTime {
    int32_t year = 0;
    int32_t month = 0; // 1..12
    int32_t day = 0;   // 1..31
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t milliseconds = 0;
};

// The two ways a window's picture is had from the window itself.
enum class WindowCopy { OwnContext, Print };

class Platform {
public:
    virtual ~Platform() = default;

    // ---- windows ----
    // Top-level windows in z-order, front to back (EnumWindows).
    virtual std::vector<WindowHandle> TopLevelWindows() = 0;
    // Every descendant of parent, depth first: each child followed by its own
    // descendants (EnumChildWindows).
    virtual std::vector<WindowHandle> DescendantWindows(WindowHandle parent) = 0;
    // Class name and title read into a buffer of bufferChars characters, the
    // terminating zero included, so at most bufferChars - 1 come back
    // (GetClassNameA, GetWindowTextA). bufferChars 0 reads the whole text.
    virtual std::string ClassNameOf(WindowHandle window, size_t bufferChars) = 0;
    virtual std::string TitleOf(WindowHandle window, size_t bufferChars) = 0;
    // Outer rectangle in screen coordinates; false when window is not a window.
    virtual bool WindowRectOf(WindowHandle window, WindowRect& out) = 0;
    virtual bool IsWindow(WindowHandle window) = 0;
    virtual bool IsWindowVisible(WindowHandle window) = 0;
    // The window's style bits (GetWindowLongA with GWL_STYLE); see kStyle*.
    virtual uint32_t WindowStyle(WindowHandle window) = 0;
    // Minimised (IsIconic).
    virtual bool IsMinimised(WindowHandle window) = 0;
    // GetParent: the parent (or owner) window, 0 for none.
    virtual WindowHandle ParentOf(WindowHandle window) = 0;
    virtual WindowHandle DesktopWindow() = 0;
    // The deepest visible window under a screen point (WindowFromPoint).
    virtual WindowHandle WindowFromPoint(ScreenPoint point) = 0;
    virtual WindowHandle ForegroundWindow() = 0;
    virtual bool SetForegroundWindow(WindowHandle window) = 0;
    // New outer size, keeping the position and the z-order (SetWindowPos with
    // SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER).
    virtual bool ResizeWindow(WindowHandle window, int32_t width, int32_t height) = 0;
    // A top-level window by exact class name and title (FindWindowA); 0 when none.
    virtual WindowHandle FindTopLevelWindow(const std::string& className, const std::string& title) = 0;
    // The shown top-level windows in front of the top-level `window` whose
    // outer rectangle meets area (screen coordinates), front to back: what
    // covers that part of the window on screen. Hidden, minimised and
    // cloaked windows cover nothing.
    virtual std::vector<WindowHandle> WindowsInFront(WindowHandle window, const WindowRect& area) = 0;

    // ---- screen ----
    // The pixels the screen shows in area (right and bottom exclusive), windows
    // covering each other as they do on screen, as a 24-bit image of
    // area.Width() x area.Height(). Parts off every monitor read black.
    virtual bool GrabScreen(const WindowRect& area, CxImage& out) = 0;
    // The window's own picture of its outer rectangle, width x height, 24-bit,
    // whatever covers it on screen: copied from its own device context
    // (GetWindowDC + BitBlt), or rendered by the window on request
    // (PrintWindow with full-content rendering, where the system has it).
    // False when the copy cannot be made.
    virtual bool CopyWindow(WindowHandle window, WindowCopy how, CxImage& out) = 0;
    // The primary monitor's size (SM_CXSCREEN, SM_CYSCREEN).
    virtual ScreenSize PrimaryScreenSize() = 0;
    // The rectangle of all monitors together (SM_XVIRTUALSCREEN ...); its
    // origin is negative when a monitor lies left of or above the primary one.
    virtual WindowRect VirtualScreen() = 0;
    virtual int32_t MonitorCount() = 0;
    // Each monitor's own rectangle (EnumDisplayMonitors, GetMonitorInfo).
    // Their union can have gaps where monitors of different sizes meet.
    virtual std::vector<WindowRect> MonitorRects() = 0;
    // The dots per inch the window is drawn at: the window's own value where
    // the system keeps one per window (GetDpiForWindow), the screen's
    // otherwise; 96 is 100 %.
    virtual int32_t WindowDpi(WindowHandle /*window*/) { return 96; }

    // ---- input ----
    // Inserts the records into the input stream; returns how many were taken.
    virtual uint32_t SendInput(const std::vector<InputRecord>& records) = 0;
    virtual ScreenPoint CursorPosition() = 0;
    virtual bool SetCursorPosition(ScreenPoint point) = 0;
    // GetAsyncKeyState: the sign bit is set while the key or the physical
    // mouse button is down; bit 0 reports a press since the last call.
    virtual int16_t AsyncKeyState(int32_t virtualKey) = 0;
    // SM_SWAPBUTTON: the right button is the primary one.
    virtual bool MouseButtonsSwapped() = 0;

    // ---- time ----
    // Milliseconds since start, wrapping at 32 bits (GetTickCount).
    virtual uint32_t TickCount() = 0;
    virtual void Sleep(uint32_t milliseconds) = 0;
    // Seconds since 1970-01-01 UTC (time()).
    virtual int64_t CalendarTime() = 0;
    virtual LocalDateTime LocalTime() = 0;

    // ---- messages, resources, sound ----
    // Removes and dispatches every message waiting in the calling thread's queue.
    virtual void PumpPendingMessages() = 0;
    // A bitmap resource of the program by number, as a 24-bit image (or the
    // depth it is stored in); false and out empty when there is none.
    virtual bool LoadBitmapById(int32_t id, CxImage& out) = 0;
    // Starts playing a sound file in the background (sndPlaySoundA with
    // SND_ASYNC); a file that cannot be played gives the system's default sound.
    virtual void PlaySoundFile(const std::string& path) = 0;
    // The running executable's full path (GetModuleFileNameA), never cut short.
    virtual std::string ModuleFileName() = 0;
};

// Style bits of WindowStyle.
enum WindowStyleBit : uint32_t {
    kStyleMinimised = 0x20000000,
    kStyleVisible = 0x10000000,
    kStyleChild = 0x40000000,
};

// The platform the program runs on. Until one is installed this is an empty
// simulated desktop, so code under test never touches the real system.
Platform& CurrentPlatform();
// Installs a platform (not owned); nullptr goes back to the empty desktop.
void SetCurrentPlatform(Platform* platform);

// Installs a platform for the life of a scope and puts the previous one back.
class ScopedPlatform {
public:
    explicit ScopedPlatform(Platform& platform);
    ~ScopedPlatform();
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

private:
    Platform* m_previous;
};
