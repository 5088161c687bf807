#include "ui/framework/ControlWindow.h"

namespace {
constexpr UINT_PTR kSubclassId = 1;
}

CControlWindow::~CControlWindow() { UnsubclassWindow(); }

bool CControlWindow::SubclassDlgItem(int id, HWND parent)
{
    HWND control = GetDlgItem(parent, id);
    if (!control || m_hWnd)
        return false;
    m_hWnd = control;
    PreSubclassWindow();
    if (!SetWindowSubclass(control, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
        m_hWnd = nullptr;
        return false;
    }
    return true;
}

void CControlWindow::UnsubclassWindow()
{
    if (m_hWnd) {
        RemoveWindowSubclass(m_hWnd, SubclassProc, kSubclassId);
        m_hWnd = nullptr;
    }
}

void CControlWindow::Invalidate(bool erase) const
{
    if (m_hWnd)
        InvalidateRect(m_hWnd, nullptr, erase ? TRUE : FALSE);
}

LRESULT CControlWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Default(message, wParam, lParam);
}

LRESULT CControlWindow::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefSubclassProc(m_hWnd, message, wParam, lParam);
}

LRESULT CALLBACK CControlWindow::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR self)
{
    auto* control = reinterpret_cast<CControlWindow*>(self);
    if (message == WM_NCDESTROY) {
        // The window goes: unhook before the last message passes on.
        control->UnsubclassWindow();
        return DefSubclassProc(window, message, wParam, lParam);
    }
    try {
        return control->WindowProc(message, wParam, lParam);
    } catch (...) {
        // No exception crosses the window procedure.
        return DefSubclassProc(window, message, wParam, lParam);
    }
}
