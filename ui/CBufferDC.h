#pragma once
// A paint context with an off-screen buffer: a paint handler draws into
// Dc() and the finished picture reaches the window in one block transfer
// when the object goes, so a window that repaints often never shows a
// half-drawn picture. The buffer is not cleared: the painter covers it all.

#include "ui/framework/GdiHandles.h"

class CBufferDC {
public:
    // Begins painting window; for a null window, or when no paint context
    // was had, no buffer exists and Dc() is the plain paint context.
    explicit CBufferDC(HWND window);
    // Flush, release the buffer, end painting.
    ~CBufferDC();
    CBufferDC(const CBufferDC&) = delete;
    CBufferDC& operator=(const CBufferDC&) = delete;

    // Where drawing goes: the buffer while there is one.
    HDC Dc() const { return m_memory ? m_memory : m_paint.Get(); }
    bool IsBuffered() const { return m_memory != nullptr; }
    const RECT& ClientRect() const { return m_client; }
    // Copies the whole buffer to the window's client area.
    void Flush();

private:
    CPaintContext m_paint;
    HDC m_memory = nullptr;
    HBITMAP m_buffer = nullptr;
    HGDIOBJ m_previous = nullptr;
    RECT m_client{};
};
