#pragma once
// The platform interface on Windows: each operation is the Win32 call it
// names, nothing more; only the screen grab keeps its copy buffer between
// calls (Win32ScreenGrab).

#include "platform/Platform.h"

#include <memory>

class Win32ScreenGrab;

// The full path of a module of this process (nullptr: the executable), never
// cut short; empty when it cannot be read.
std::string ModulePath(void* module);

class Win32Platform : public Platform {
public:
    Win32Platform();
    ~Win32Platform() override;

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
    int32_t WindowDpi(WindowHandle window) override;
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
    std::unique_ptr<Win32ScreenGrab> m_grab;
};
