#include "ui/CBufferDC.h"

CBufferDC::CBufferDC(HWND window) : m_paint(window)
{
    if (!window || !m_paint.Get())
        return;
    GetClientRect(window, &m_client);
    m_memory = CreateCompatibleDC(m_paint.Get());
    if (!m_memory)
        return;
    m_buffer = CreateCompatibleBitmap(m_paint.Get(), m_client.right - m_client.left, m_client.bottom - m_client.top);
    m_previous = SelectObject(m_memory, m_buffer);
}

CBufferDC::~CBufferDC()
{
    if (m_memory) {
        Flush();
        SelectObject(m_memory, m_previous);
        if (m_buffer)
            DeleteObject(m_buffer);
        DeleteDC(m_memory);
    }
    // m_paint ends painting after this.
}

void CBufferDC::Flush()
{
    if (!m_memory)
        return;
    BitBlt(m_paint.Get(), m_client.left, m_client.top, m_client.right - m_client.left,
           m_client.bottom - m_client.top, m_memory, 0, 0, SRCCOPY);
}
