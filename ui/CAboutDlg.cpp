#include "ui/CAboutDlg.h"

#include "app/FleetLearning.h"
#include "screen/CaptureMethod.h"
#include "screen/GameScreen.h"
#include "screen/ReaderState.h"
#include "screen/TemplatePack.h"
#include "support/ShellOpen.h"
#include "support/WebAddresses.h"
#include "resources/DialogIds.h"

namespace {

const char* const kFirstNotice = "Keelmate reads the game only from what your screen shows and plays it with "
                                 "ordinary mouse clicks. It is not made or endorsed by the game's publisher.";
const char* const kSecondNotice = "This program is provided as it is, without warranty of any kind. Check the "
                                  "game site's rules on helper programs before you let Keelmate play for you; "
                                  "you use it at your own risk.";

} // namespace

CAboutDlg::CAboutDlg(HWND parent) : CModalDialog(IDD_ABOUTBOX, parent) {}

BOOL CAboutDlg::OnInitDialog()
{
    CModalDialog::OnInitDialog();
    m_noticeFont.Reset(CreateFontA(11, 5, 0, 0, 200, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, nullptr));
    for (auto [id, text] : {std::pair<int, const char*>{IDC_FIRST_NOTICE, kFirstNotice}, {IDC_SECOND_NOTICE, kSecondNotice}}) {
        SetDlgItemTextA(GetSafeHwnd(), id, text);
        SendMessageA(GetDlgItem(id), WM_SETFONT, reinterpret_cast<WPARAM>(m_noticeFont.Get()), TRUE);
    }
    SetDlgItemTextA(GetSafeHwnd(), IDC_PACK_STATUS, CurrentPackStatus().c_str());
    SetDlgItemTextA(GetSafeHwnd(), IDC_SCALE_STATUS, (PageScaleStatus() + "; " + CaptureStatus()).c_str());
    SetDlgItemTextA(GetSafeHwnd(), IDC_LEARNED_STATUS, TheFleetLearning().Status().c_str());
    return TRUE;
}

bool CAboutDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_PAINT:
        OnPaint();
        result = 0;
        return true;
    case WM_SETCURSOR:
        if (!OnSetCursor())
            break;
        result = TRUE;
        return true;
    case WM_LBUTTONDOWN:
        OnLButtonDown();
        break; // then the default processing
    }
    return CModalDialog::OnMessage(message, wParam, lParam, result);
}

void CAboutDlg::OnPaint()
{
    CPaintContext paint(GetSafeHwnd());
    HDC dc = paint.Get();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 255));
    HFONT dialogFont = reinterpret_cast<HFONT>(SendMessageA(GetSafeHwnd(), WM_GETFONT, 0, 0));
    CSelectGuard font(dc, dialogFont);
    for (auto [id, text] : {std::pair<int, const char*>{IDC_WEBSITE_LINK, kHomePageText}, {IDC_CONTACT_LINK, kSupportMailText}}) {
        RECT area;
        GetWindowRect(GetDlgItem(id), &area);
        MapWindowPoints(nullptr, GetSafeHwnd(), reinterpret_cast<POINT*>(&area), 2);
        DrawTextA(dc, text, -1, &area, DT_CENTER);
    }
}

bool CAboutDlg::CursorOver(int id) const
{
    POINT cursor;
    RECT area;
    return GetCursorPos(&cursor) && GetWindowRect(GetDlgItem(id), &area) && PtInRect(&area, cursor);
}

// The hand is set where the system asks for the cursor, so the class
// cursor never flickers in between.
bool CAboutDlg::OnSetCursor()
{
    if (!CursorOver(IDC_WEBSITE_LINK) && !CursorOver(IDC_CONTACT_LINK))
        return false;
    SetCursor(LoadCursorA(nullptr, IDC_HAND));
    return true;
}

void CAboutDlg::OnLButtonDown()
{
    if (CursorOver(IDC_WEBSITE_LINK))
        ShellOpenAsUser(kHomePageAddress);
    else if (CursorOver(IDC_CONTACT_LINK))
        ShellOpenAsUser(kContactPageAddress);
}
