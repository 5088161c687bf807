#pragma once
// A simulated desktop for tests: a platform with state, not a stub. Windows
// are rectangles in z-order with class, title, children and painted pixels;
// a screen grab composes them over the desktop colour, so a covering window
// shows in the capture. Mouse input moves a cursor, tracks the buttons and
// delivers clicks to the window under the cursor; key input goes to the
// foreground window; every record is kept for assertions. The clock only
// moves when the test (or Sleep) moves it. Faults are switched on by flags.

#include "image/CxImage.h"
#include "platform/Platform.h"

#include <deque>
#include <functional>
#include <map>

// Logical mouse buttons as the window sees them (after the swap setting).
enum class MouseButton { Primary, Secondary, Middle };

struct ClickEvent {
    MouseButton button = MouseButton::Primary;
    bool down = true;
    ScreenPoint screen;      // cursor position on screen
    ScreenPoint windowPoint; // the same relative to the window's outer top-left
};

struct KeyEvent {
    uint16_t vk = 0;
    bool down = true;
};

using ClickHandler = std::function<void(WindowHandle, const ClickEvent&)>;
using KeyHandler = std::function<void(WindowHandle, const KeyEvent&)>;
using ResizeHandler = std::function<void(WindowHandle, const WindowRect&)>;

class SimDesktop : public Platform {
public:
    // A screen of one monitor with the given size.
    explicit SimDesktop(int32_t screenWidth = 1280, int32_t screenHeight = 1024);
    ~SimDesktop() override;

    // ---- building the scene ----
    // A new visible top-level window in front of all others; rect in screen
    // coordinates, right and bottom exclusive.
    WindowHandle AddWindow(const std::string& className, const std::string& title, const WindowRect& rect);
    // A new visible child window, topmost among its siblings; rect in screen coordinates.
    WindowHandle AddChild(WindowHandle parent, const std::string& className, const std::string& title,
                          const WindowRect& rect);
    void DestroyWindow(WindowHandle window);
    void SetTitle(WindowHandle window, const std::string& title);
    void SetClassName(WindowHandle window, const std::string& className);
    // Moves and sizes a window; its descendants move with it.
    void SetRect(WindowHandle window, const WindowRect& rect);
    void SetVisible(WindowHandle window, bool visible);
    void SetMinimised(WindowHandle window, bool minimised);
    // Front of the z-order among its siblings (top-level: in front of all).
    void BringToFront(WindowHandle window);
    void SendToBack(WindowHandle window);
    // The window's picture, drawn from its outer top-left corner and clipped
    // to its rectangle; what the picture does not cover shows the fill colour.
    void Paint(WindowHandle window, const CxImage& picture);
    void SetFillColour(WindowHandle window, uint32_t colour);
    void SetDesktopColour(uint32_t colour) { m_desktopColour = colour; }
    // The dots per inch every window reports (96 until set).
    void SetDpi(int32_t dpi) { m_dpi = dpi; }
    // The window handed to SetForegroundWindow etc. (0 clears the foreground).
    void SetForeground(WindowHandle window);
    // Whether SetForegroundWindow succeeds (it can be refused on Windows).
    void AllowForegroundChange(bool allowed) { m_foregroundAllowed = allowed; }

    // ---- input ----
    // A press goes to the deepest window under the cursor, its release to the
    // same window; the handler of that window, or else of its nearest ancestor
    // that has one, is called with its own handle and the point relative to it.
    // A primary press also brings the window's top-level window to the front.
    void OnClick(WindowHandle window, ClickHandler handler);
    // Keys go to the foreground window.
    void OnKey(WindowHandle window, KeyHandler handler);
    // Called after ResizeWindow changed the window's size (with its new rectangle).
    void OnResize(WindowHandle window, ResizeHandler handler);
    void SetButtonsSwapped(bool swapped) { m_buttonsSwapped = swapped; }
    // Holds or releases a physical button by hand (0 left, 1 right, 2 middle),
    // as a user would; nothing is delivered to windows.
    void SetPhysicalButton(int button, bool down);
    const std::vector<InputRecord>& RecordedInput() const { return m_recorded; }
    void ClearRecordedInput() { m_recorded.clear(); }
    // Cursor positions, one per pointer move (SetCursorPosition or input).
    const std::vector<ScreenPoint>& CursorTrail() const { return m_cursorTrail; }

    // ---- screen layout ----
    // Adds a monitor (its rectangle in screen coordinates); the virtual screen
    // grows to hold it. Grabs outside every monitor read black.
    void AddMonitor(const WindowRect& rect);

    // ---- clock ----
    void SetTickCount(uint32_t ticks) { m_ticks = ticks; }
    void AdvanceClock(uint32_t milliseconds) { m_ticks += milliseconds; }
    void SetCalendarTime(int64_t seconds) { m_calendarSeconds = seconds; }
    void SetLocalTime(const LocalDateTime& time) { m_localTime = time; }
    // Every Sleep call, in order.
    const std::vector<uint32_t>& Sleeps() const { return m_sleeps; }

    // ---- messages ----
    // Work that runs at the next PumpPendingMessages, in order posted (a task
    // may post more; those run in the same pump).
    void PostMessageTask(std::function<void()> task);
    // Runs at every PumpPendingMessages, after the queued tasks.
    void OnPump(std::function<void()> handler) { m_pumpHandler = std::move(handler); }
    int32_t PumpCount() const { return m_pumpCount; }

    // ---- resources, sound, module ----
    void SetModuleFileName(const std::string& path) { m_moduleFileName = path; }
    const std::vector<std::string>& PlayedSounds() const { return m_playedSounds; }
    // Bitmaps handed out by LoadBitmapById before the file lookup.
    void AddBitmap(int32_t id, const CxImage& picture) { m_bitmaps[id] = picture; }
    // The folder whose "<id>.bmp" files stand for the program's bitmap
    // resources; without one only the added bitmaps exist.
    void SetBitmapFolder(const std::string& folder) { m_bitmapFolder = folder; }

    // ---- window copies ----
    // By default a window's own copy (either way) is its drawing alone, its
    // children over it, whatever covers it on screen. A colour set here makes
    // that way give a picture of that one colour (a GPU-drawn window read
    // through GDI comes back black); a way switched off gives no copy.
    void SetWindowCopyColour(WindowHandle window, WindowCopy how, uint32_t colour);
    void ClearWindowCopyColour(WindowHandle window, WindowCopy how);
    void SetWindowCopyAvailable(WindowCopy how, bool available) { m_copyAvailable[int(how)] = available; }

    // ---- faults ----
    // The next n screen grabs fail (-1: all of them until reset with 0).
    void FailGrabs(int32_t count) { m_failGrabs = count; }
    // The window is destroyed once `calls` more platform calls have been made:
    // 0 makes it vanish before the very next call.
    void VanishAfterCalls(WindowHandle window, int32_t calls);
    // Platform calls made so far (every operation of the interface counts one).
    int64_t CallCount() const { return m_calls; }
    // Called at the start of every operation of the interface with its name
    // ("WindowRectOf", "AsyncKeyState"...), before it does anything, so a test
    // can change the desktop at an exact moment of a pass.
    void OnCall(std::function<void(const std::string& operation)> handler) { m_callHandler = std::move(handler); }

    // ---- Platform ----
    std::vector<WindowHandle> TopLevelWindows() override;
    std::vector<WindowHandle> DescendantWindows(WindowHandle parent) override;
    std::string ClassNameOf(WindowHandle window, size_t bufferChars) override;
    std::string TitleOf(WindowHandle window, size_t bufferChars) override;
    bool WindowRectOf(WindowHandle window, WindowRect& out) override;
    bool IsWindow(WindowHandle window) override;
    bool IsWindowVisible(WindowHandle window) override;
    uint32_t WindowStyle(WindowHandle window) override;
    bool IsMinimised(WindowHandle window) override;
    WindowHandle ParentOf(WindowHandle window) override;
    WindowHandle DesktopWindow() override;
    WindowHandle WindowFromPoint(ScreenPoint point) override;
    WindowHandle ForegroundWindow() override;
    bool SetForegroundWindow(WindowHandle window) override;
    bool ResizeWindow(WindowHandle window, int32_t width, int32_t height) override;
    WindowHandle FindTopLevelWindow(const std::string& className, const std::string& title) override;
    std::vector<WindowHandle> WindowsInFront(WindowHandle window, const WindowRect& area) override;
    bool GrabScreen(const WindowRect& area, CxImage& out) override;
    bool CopyWindow(WindowHandle window, WindowCopy how, CxImage& out) override;
    ScreenSize PrimaryScreenSize() override;
    WindowRect VirtualScreen() override;
    int32_t MonitorCount() override;
    std::vector<WindowRect> MonitorRects() override;
    int32_t WindowDpi(WindowHandle /*window*/) override { return m_dpi; }
    uint32_t SendInput(const std::vector<InputRecord>& records) override;
    ScreenPoint CursorPosition() override;
    bool SetCursorPosition(ScreenPoint point) override;
    int16_t AsyncKeyState(int32_t virtualKey) override;
    bool MouseButtonsSwapped() override;
    uint32_t TickCount() override;
    void Sleep(uint32_t milliseconds) override;
    int64_t CalendarTime() override;
    LocalDateTime LocalTime() override;
    void PumpPendingMessages() override;
    bool LoadBitmapById(int32_t id, CxImage& out) override;
    void PlaySoundFile(const std::string& path) override;
    std::string ModuleFileName() override;

private:
    struct Window {
        std::string className;
        std::string title;
        WindowRect rect;
        bool visible = true;
        bool minimised = false;
        WindowHandle parent = 0;
        std::vector<WindowHandle> children; // front to back
        CxImage picture;
        uint32_t fillColour = 0xFFFFFF;
        ClickHandler onClick;
        KeyHandler onKey;
        ResizeHandler onResize;
        std::map<int, uint32_t> copyColour; // by WindowCopy: a one-colour copy
    };

    void BeforeCall(const char* operation);
    WindowRect AllMonitors() const;
    Window* Find(WindowHandle window);
    WindowHandle NewWindow(WindowHandle parent, const std::string& className, const std::string& title,
                           const WindowRect& rect);
    std::vector<WindowHandle>& SiblingsOf(WindowHandle window);
    void MoveBy(WindowHandle window, int32_t dx, int32_t dy);
    void CollectDescendants(WindowHandle parent, std::vector<WindowHandle>& out) const;
    void DrawWindow(WindowHandle window, const WindowRect& clip, const WindowRect& area, CxImage& out);
    WindowHandle DeepestChildAt(WindowHandle window, ScreenPoint point);
    // The deepest shown window under a point; 0 over the bare desktop.
    WindowHandle WindowAt(ScreenPoint point);
    WindowHandle TopLevelOf(WindowHandle window);
    void MoveCursor(ScreenPoint point);
    void MouseButtonEvent(int physicalButton, bool down);
    void KeyboardEvent(const KeyboardInputRecord& record);
    std::string Truncated(const std::string& text, size_t bufferChars) const;

    std::map<WindowHandle, Window> m_windows;
    std::vector<WindowHandle> m_topLevel; // front to back
    WindowHandle m_nextHandle = 0x10020; // after the desktop's own handle
    WindowHandle m_foreground = 0;
    bool m_foregroundAllowed = true;
    uint32_t m_desktopColour = 0x804000;
    int32_t m_dpi = 96;

    ScreenSize m_primary;
    std::vector<WindowRect> m_monitors;

    ScreenPoint m_cursor;
    std::vector<ScreenPoint> m_cursorTrail;
    bool m_buttonsSwapped = false;
    bool m_physicalDown[3] = {false, false, false};
    WindowHandle m_pressTarget[3] = {0, 0, 0};
    std::map<int32_t, bool> m_keysDown;
    std::map<int32_t, bool> m_pressedSinceLastQuery;
    std::vector<InputRecord> m_recorded;

    uint32_t m_ticks = 0;
    int64_t m_calendarSeconds = 1700000000;
    LocalDateTime m_localTime;
    std::vector<uint32_t> m_sleeps;

    std::deque<std::function<void()>> m_tasks;
    std::function<void()> m_pumpHandler;
    int32_t m_pumpCount = 0;

    std::string m_moduleFileName = "C:\\Keelmate\\Keelmate.exe";
    std::vector<std::string> m_playedSounds;
    std::map<int32_t, CxImage> m_bitmaps;
    std::string m_bitmapFolder;

    bool m_copyAvailable[2] = {true, true};
    int32_t m_failGrabs = 0;
    WindowHandle m_vanishing = 0;
    int64_t m_vanishAtCall = -1;
    int64_t m_calls = 0;
    std::function<void(const std::string&)> m_callHandler;
};
