// Conversions between the image buffer and GDI device bitmaps (Windows build only).
#include "image/CxImage.h"

#include <windows.h>

#include <cstring>

bool CxImage::FromBitmap(void* bitmap)
{
    if (!Free() || !bitmap)
        return false;
    BITMAP info;
    if (GetObjectA(static_cast<HBITMAP>(bitmap), sizeof(BITMAP), &info) == 0)
        return false;
    if (!Create(uint32_t(info.bmWidth), uint32_t(info.bmHeight), info.bmBitsPixel, CXIMAGE_FORMAT_UNKNOWN))
        return false;
    HDC screen = GetDC(nullptr);
    if (!screen)
        return false;
    int lines = GetDIBits(screen, static_cast<HBITMAP>(bitmap), 0, UINT(Height()), m_pixelStart,
                          reinterpret_cast<BITMAPINFO*>(m_block), DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // GetDIBits may rewrite the header in the block; the image keeps its own.
    std::memcpy(m_block, &m_header, sizeof(BitmapInfoHeader));
    if (lines == 0) {
        // Leave no stale memory behind a failed copy: the picture reads as black.
        std::memset(m_pixelStart, 0, m_header.sizeImage);
        SetLastError("GetDIBits failed");
        return false;
    }
    return true;
}

void* CxImage::ToBitmap() const
{
    if (!m_block)
        return nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, reinterpret_cast<const BITMAPINFO*>(m_block), DIB_RGB_COLORS,
                                      &bits, nullptr, 0);
    if (bitmap && bits)
        std::memcpy(bits, m_pixelStart, m_header.sizeImage);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bitmap;
}
