#include "ui/CBitmapBtn.h"

#include <windowsx.h>

void CBitmapBtn::SetBitmaps(const ButtonFaces& faces)
{
    m_faces = faces;
    m_bmpNormal = LoadBitmapResource(faces.normal);
    m_bmpHover = LoadBitmapResource(faces.hover);
    m_bmpPressed = LoadBitmapResource(faces.pressed);
    m_bmpDisabled = LoadBitmapResource(faces.disabled);
    m_hover = 0;
    // Hover tracking starts afresh.
    ReleaseCapture();
}

void CBitmapBtn::PreSubclassWindow()
{
    HWND button = GetSafeHwnd();
    // Owner-drawn: the dialog's WM_DRAWITEM comes back here.
    const LONG_PTR style = GetWindowLongPtrA(button, GWL_STYLE);
    SendMessageA(button, BM_SETSTYLE, WPARAM((style & 0xFFFF & ~BS_TYPEMASK) | BS_OWNERDRAW), TRUE);
    // The Tab key skips the buttons.
    SetWindowLongPtrA(button, GWL_STYLE, GetWindowLongPtrA(button, GWL_STYLE) & ~WS_TABSTOP);
    if (!m_hCursor)
        m_hCursor = LoadCursor(nullptr, IDC_HAND);
}

LRESULT CBitmapBtn::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kReflectBase + WM_DRAWITEM:
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_MOUSEMOVE: {
        const LRESULT result = Default(message, wParam, lParam);
        OnMouseMove(wParam, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return result;
    }
    case WM_KILLFOCUS: {
        const LRESULT result = Default(message, wParam, lParam);
        OnKillFocus();
        return result;
    }
    case WM_CAPTURECHANGED:
        OnCaptureChanged();
        return Default(message, wParam, lParam);
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return Default(message, wParam, lParam);
    case WM_ERASEBKGND:
        return FALSE; // the faces cover the whole button
    case WM_SETCURSOR:
        return OnSetCursor() ? TRUE : Default(message, wParam, lParam);
    default:
        return Default(message, wParam, lParam);
    }
}

void CBitmapBtn::DrawItem(const DRAWITEMSTRUCT& item)
{
    const int face = ChooseFace(m_faces, (item.itemState & ODS_SELECTED) != 0, m_hover != 0,
                                (item.itemState & ODS_DISABLED) != 0);
    const CBitmapHandle& bitmap = face == m_faces.pressed ? m_bmpPressed
                                  : face == m_faces.hover ? m_bmpHover
                                  : face == m_faces.disabled ? m_bmpDisabled
                                                             : m_bmpNormal;
    if (bitmap.IsEmpty())
        return; // a face that failed to load shows what is beneath
    CMemoryDC memory(item.hDC);
    CSelectGuard select(memory.Get(), bitmap.Get());
    RECT client;
    GetClientRect(item.hwndItem, &client);
    BitBlt(item.hDC, 0, 0, client.right - client.left, client.bottom - client.top, memory.Get(), 0, 0, SRCCOPY);
}

void CBitmapBtn::OnMouseMove(WPARAM flags, POINT point)
{
    HWND button = GetSafeHwnd();
    const bool leftDown = (flags & MK_LBUTTON) != 0;
    // Hover does not start while something is dragged in.
    if (leftDown && !m_hover)
        return;
    HWND active = GetActiveWindow();
    HWND owner = GetWindow(button, GW_OWNER);
    if (!owner)
        owner = GetParent(button);
    if (GetCapture() != button && active && owner) {
        m_hover = 1;
        SetCapture(button);
        Invalidate();
        return;
    }
    ClientToScreen(button, &point);
    HWND under = WindowFromPoint(point);
    if (!under || under == button)
        return; // still inside
    if (m_hover) {
        m_hover = 0;
        Invalidate();
    }
    if (!leftDown)
        ReleaseCapture();
}

void CBitmapBtn::OnKillFocus()
{
    m_hover = 0;
    Invalidate();
}

void CBitmapBtn::OnCaptureChanged()
{
    // The hover face stays until the pointer next passes over and leaves.
    // The capture is released only if it is still ours: releasing it blindly
    // would take it from the window that has just been given it.
    if (m_hover) {
        if (GetCapture() == GetSafeHwnd())
            ReleaseCapture();
        Invalidate();
        // A click's release takes the capture away; without it no move
        // outside reaches the button, so the system is asked to say when the
        // pointer leaves (at once when it is already outside).
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
        TrackMouseEvent(&track);
    }
}

void CBitmapBtn::OnMouseLeave()
{
    if (m_hover && GetCapture() != GetSafeHwnd()) {
        m_hover = 0;
        Invalidate();
    }
}

bool CBitmapBtn::OnSetCursor()
{
    if (!m_hCursor)
        return false;
    SetCursor(m_hCursor);
    return true;
}
