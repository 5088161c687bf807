#include "ui/framework/ModalDialog.h"

namespace {

// Messages whose answer a dialog procedure returns itself instead of
// through DWLP_MSGRESULT.
bool AnswersDirectly(UINT message)
{
    switch (message) {
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return true;
    default:
        return false;
    }
}

} // namespace

CModalDialog::CModalDialog(UINT templateId, HWND parent) : m_templateId(templateId), m_parent(parent) {}

CModalDialog::~CModalDialog() = default;

INT_PTR CModalDialog::DoModal()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    return DialogBoxParamA(instance, MAKEINTRESOURCEA(m_templateId), m_parent, DialogProc,
                           reinterpret_cast<LPARAM>(this));
}

void CModalDialog::EndDialog(INT_PTR result)
{
    if (m_hWnd)
        ::EndDialog(m_hWnd, result);
}

BOOL CModalDialog::OnInitDialog()
{
    DoDataExchange();
    return TRUE;
}

bool CModalDialog::BindControl(int id, CControlWindow& control)
{
    if (!control.SubclassDlgItem(id, m_hWnd))
        return false;
    m_controls.push_back(&control);
    return true;
}

bool CModalDialog::ReflectToControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    for (CControlWindow* bound : m_controls) {
        if (bound->GetSafeHwnd() == control) {
            result = SendMessageA(control, kReflectBase + message, wParam, lParam);
            return true;
        }
    }
    return false;
}

bool CModalDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_INITDIALOG:
        result = OnInitDialog();
        return true;
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        return item && ReflectToControl(item->hwndItem, message, wParam, lParam, result);
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
            EndDialog(LOWORD(wParam));
            result = 0;
            return true;
        case kAppExitCommand:
            SendMessageA(m_hWnd, WM_CLOSE, 0, 0);
            result = 0;
            return true;
        }
        return false;
    default:
        return false;
    }
}

INT_PTR CALLBACK CModalDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CModalDialog* dialog = nullptr;
    if (message == WM_INITDIALOG) {
        dialog = reinterpret_cast<CModalDialog*>(lParam);
        dialog->m_hWnd = window;
        SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(dialog));
    } else {
        dialog = reinterpret_cast<CModalDialog*>(GetWindowLongPtrA(window, DWLP_USER));
    }
    if (!dialog)
        return FALSE;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, DWLP_USER, 0);
        dialog->m_controls.clear();
        dialog->m_hWnd = nullptr;
        return FALSE;
    }
    LRESULT result = 0;
    bool handled = false;
    try {
        handled = dialog->OnMessage(message, wParam, lParam, result);
    } catch (...) {
        // No exception crosses the window procedure; the message gets the
        // system's default handling instead.
        handled = false;
    }
    if (!handled)
        return FALSE;
    if (AnswersDirectly(message))
        return static_cast<INT_PTR>(result);
    SetWindowLongPtrA(window, DWLP_MSGRESULT, result);
    return TRUE;
}
