#pragma once
// A modal dialog from a dialog template resource. Each dialog class has one
// dispatch function, OnMessage: a switch that hands every message it
// handles to a named member and passes the rest to its base class. The base
// ends the dialog on OK and Cancel, closes it on the application-exit
// command, and reflects owner-draw requests back to the bound control.

#include "ui/framework/ControlWindow.h"
#include "ui/framework/Win32.h"

#include <vector>

// The application-exit command (the tray menu's Exit).
constexpr UINT kAppExitCommand = 57665;

class CModalDialog {
public:
    CModalDialog(UINT templateId, HWND parent);
    virtual ~CModalDialog();
    CModalDialog(const CModalDialog&) = delete;
    CModalDialog& operator=(const CModalDialog&) = delete;

    // Runs the dialog until EndDialog; the result EndDialog was given, or -1
    // when the dialog could not be created.
    INT_PTR DoModal();
    void EndDialog(INT_PTR result);

    HWND GetSafeHwnd() const { return m_hWnd; }
    HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }
    UINT TemplateId() const { return m_templateId; }

protected:
    // WM_INITDIALOG: binds the controls (DoDataExchange). TRUE lets the
    // system give the focus to the first control.
    virtual BOOL OnInitDialog();
    // Binds controls to objects with BindControl.
    virtual void DoDataExchange() {}
    // The dispatch function: true when the message was handled, its answer
    // in result. Derived classes call their base for what they leave.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // Subclasses control id with the object, which lives as long as the dialog.
    bool BindControl(int id, CControlWindow& control);

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool ReflectToControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    HWND m_hWnd = nullptr;
    UINT m_templateId;
    HWND m_parent;
    std::vector<CControlWindow*> m_controls;
};
