#pragma once
// Screen grabs on Windows through one 32-bit top-down DIB section kept
// between grabs: the screen is blitted straight into memory the program can
// read, so no device bitmap is made, converted by GetDIBits and deleted on
// every grab. The section grows to the largest area asked for and serves
// every smaller one.

#include "platform/Platform.h"

#include <windows.h>

#include <cstdint>

class CxImage;

class Win32ScreenGrab {
public:
    Win32ScreenGrab() = default;
    ~Win32ScreenGrab();
    Win32ScreenGrab(const Win32ScreenGrab&) = delete;
    Win32ScreenGrab& operator=(const Win32ScreenGrab&) = delete;

    // What the screen shows in area (right and bottom exclusive) as a 24-bit
    // image; out keeps its block when it already has the area's size.
    bool Grab(const WindowRect& area, CxImage& out);
    // The window's own picture of its outer rectangle (Platform::CopyWindow).
    bool CopyWindow(HWND window, WindowCopy how, CxImage& out);

private:
    // A section of at least width x height selected into the memory DC.
    bool Hold(int32_t width, int32_t height);
    void Release();
    // The section held and out shaped to width x height, 24-bit.
    bool Shape(int32_t width, int32_t height, CxImage& out);
    // The section's top-left width x height into out; with compare, whether
    // out held the same pixels already.
    bool Store(int32_t width, int32_t height, CxImage& out, bool compare) const;

    HDC m_memory = nullptr;
    HBITMAP m_section = nullptr;
    HGDIOBJ m_previous = nullptr; // the memory DC's own bitmap, put back before the section goes
    uint8_t* m_bits = nullptr;
    int32_t m_width = 0;
    int32_t m_height = 0;
};
