#pragma once
// A control of a dialog template bound to an object: the object subclasses
// the control's window and sees every message first in its one dispatch
// function, WindowProc; what it leaves goes to the control's own procedure
// (Default). Messages the dialog receives about the control (WM_DRAWITEM)
// come back to it as reflected messages, kReflectBase + the message.

#include "ui/framework/Win32.h"

// Reflected notifications: the parent's message number plus this base.
constexpr UINT kReflectBase = WM_APP + 0x1000;

class CControlWindow {
public:
    CControlWindow() = default;
    virtual ~CControlWindow();
    CControlWindow(const CControlWindow&) = delete;
    CControlWindow& operator=(const CControlWindow&) = delete;

    // Binds the control with that id in parent; false when there is none or
    // this object is bound already.
    bool SubclassDlgItem(int id, HWND parent);
    // Gives the control its window back; done by itself when the window goes.
    void UnsubclassWindow();

    HWND GetSafeHwnd() const { return m_hWnd; }
    void Invalidate(bool erase = true) const;

protected:
    // Runs with GetSafeHwnd() set, before the first message reaches WindowProc.
    virtual void PreSubclassWindow() {}
    // The one dispatch function of a control class.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The control's own processing of a message.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);
    HWND m_hWnd = nullptr;
};
