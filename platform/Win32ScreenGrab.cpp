#include "platform/Win32ScreenGrab.h"

#include "image/CxImage.h"
#include "platform/SettledCopy.h"

#include <algorithm>
#include <cstring>

namespace {

// Pixels copied per blit. Under Wine each blit from the screen goes through
// a transfer buffer of its own size; past about half a megabyte that buffer
// is fresh memory every time, and faulting it in made a whole-window copy
// (857 x 708) cost some 15 ms of processor time against under 1 ms in bands
// of this size (384 KB at 32 bits a pixel).
constexpr int32_t kBandPixels = 96 * 1024;

} // namespace

Win32ScreenGrab::~Win32ScreenGrab() { Release(); }

void Win32ScreenGrab::Release()
{
    if (m_memory) {
        SelectObject(m_memory, m_previous);
        DeleteDC(m_memory);
    }
    if (m_section)
        DeleteObject(m_section);
    m_memory = nullptr;
    m_section = nullptr;
    m_previous = nullptr;
    m_bits = nullptr;
    m_width = m_height = 0;
}

bool Win32ScreenGrab::Hold(int32_t width, int32_t height)
{
    if (m_section && width <= m_width && height <= m_height)
        return true;
    const int32_t newWidth = std::max(width, m_width), newHeight = std::max(height, m_height);
    Release();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = newWidth;
    info.bmiHeader.biHeight = -newHeight; // top-down: row y starts at y * width * 4
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section || !bits) {
        if (section)
            DeleteObject(section);
        return false;
    }
    HDC memory = CreateCompatibleDC(nullptr);
    if (!memory) {
        DeleteObject(section);
        return false;
    }
    m_previous = SelectObject(memory, section);
    m_memory = memory;
    m_section = section;
    m_bits = static_cast<uint8_t*>(bits);
    m_width = newWidth;
    m_height = newHeight;
    return true;
}

bool Win32ScreenGrab::Store(int32_t width, int32_t height, CxImage& out, bool compare) const
{
    // Top-down 32-bit rows into the image's bottom-up 24-bit rows.
    uint8_t differ = 0;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* from = m_bits + size_t(y) * size_t(m_width) * 4;
        uint8_t* to = out.RowBits(uint32_t(height - 1 - y));
        for (int32_t x = 0; x < width; ++x, from += 4, to += 3) {
            if (compare)
                differ |= (to[0] ^ from[0]) | (to[1] ^ from[1]) | (to[2] ^ from[2]);
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
    return differ == 0;
}

bool Win32ScreenGrab::Shape(int32_t width, int32_t height, CxImage& out)
{
    if (width <= 0 || height <= 0 || !Hold(width, height))
        return false;
    const bool sameShape = out.IsValid() && out.Width() == width && out.Height() == height &&
                           out.BitsPerPixel() == 24 && !out.HasPalette();
    return sameShape || out.Create(uint32_t(width), uint32_t(height), 24);
}

bool Win32ScreenGrab::Grab(const WindowRect& area, CxImage& out)
{
    const int32_t width = area.Width(), height = area.Height();
    if (!Shape(width, height, out))
        return false;
    const int32_t bandRows = std::max(1, kBandPixels / width);
    const auto copy = [&] {
        HWND desktop = GetDesktopWindow();
        HDC screen = GetWindowDC(desktop);
        if (!screen)
            return false;
        bool copied = true;
        for (int32_t top = 0; copied && top < height; top += bandRows) {
            const int32_t rows = std::min(bandRows, height - top);
            copied = BitBlt(m_memory, 0, top, width, rows, screen, area.left, area.top + top, SRCCOPY) != FALSE;
        }
        ReleaseDC(desktop, screen);
        GdiFlush(); // the blit is done before its pixels are read
        return copied;
    };
    const auto store = [&](bool compare) { return Store(width, height, out, compare); };
    return CopySettled(height > bandRows, copy, store);
}

bool Win32ScreenGrab::CopyWindow(HWND window, WindowCopy how, CxImage& out)
{
    // PrintWindow's full-content flag (PW_RENDERFULLCONTENT, Windows 8.1 on)
    // has the window draw what the GPU composes; PrintWindow itself is
    // looked up by name so the program still starts where it is missing.
    using PrintWindowCall = BOOL(WINAPI*)(HWND, HDC, UINT);
    constexpr UINT kRenderFullContent = 2;
    static const auto printWindow = reinterpret_cast<PrintWindowCall>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "PrintWindow")));
    if (how == WindowCopy::Print && !printWindow)
        return false;
    RECT r;
    if (!GetWindowRect(window, &r))
        return false;
    const int32_t width = r.right - r.left, height = r.bottom - r.top;
    if (!Shape(width, height, out))
        return false;
    // What the window leaves undrawn reads black.
    for (int32_t y = 0; y < height; ++y)
        std::memset(m_bits + size_t(y) * size_t(m_width) * 4, 0, size_t(width) * 4);
    bool copied = false;
    if (how == WindowCopy::Print) {
        copied = printWindow(window, m_memory, kRenderFullContent) != FALSE;
    } else if (HDC own = GetWindowDC(window)) {
        const int32_t bandRows = std::max(1, kBandPixels / width);
        copied = true;
        for (int32_t top = 0; copied && top < height; top += bandRows) {
            const int32_t rows = std::min(bandRows, height - top);
            copied = BitBlt(m_memory, 0, top, width, rows, own, 0, top, SRCCOPY) != FALSE;
        }
        ReleaseDC(window, own);
    }
    GdiFlush();
    if (!copied)
        return false;
    Store(width, height, out, false);
    return true;
}
