#include "ui/CTeachScreensDlg.h"

#include "app/LoopState.h"
#include "pixels/WindowCapture.h"
#include "screen/GameScreen.h"
#include "screen/TemplatePack.h"
#include "resources/DialogIds.h"
#include "ui/framework/GdiHandles.h"

#include <cstring>

namespace {

const char* const kNoGameWindow = "No game window is held: open the game, let Keelmate find it, "
                                  "then choose Teach screens again.";

void DrawScaled(HDC dc, const CxImage& picture, const PictureView& view, int left, int top)
{
    BITMAPINFO info{};
    static_assert(sizeof(info.bmiHeader) == sizeof(BitmapInfoHeader), "same header layout");
    std::memcpy(&info.bmiHeader, &picture.Header(), sizeof(info.bmiHeader));
    info.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, left + view.left, top + view.top, view.width, view.height, 0, 0, picture.Width(),
                  picture.Height(), picture.RowBits(0), &info, DIB_RGB_COLORS, SRCCOPY);
}

} // namespace

CTeachScreensDlg::CTeachScreensDlg(HWND parent, uintptr_t gameWindow)
    : CModalDialog(IDD_TEACH_SCREENS, parent), m_gameWindow(gameWindow)
{
}

BOOL CTeachScreensDlg::OnInitDialog()
{
    CModalDialog::OnInitDialog();
    // The reader copies the window again on its next pass, so taking the
    // shared capture here costs it nothing.
    if (m_gameWindow != 0 && CaptureWindow(WindowHandle(m_gameWindow), mainDialogWindow))
        m_picture = windowCapture;
    HWND list = GetDlgItem(IDC_TEACH_KIND);
    for (const TeachKind& kind : TeachKinds())
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kind.name));
    SetDlgItemTextA(GetSafeHwnd(), IDC_TEACH_REPORT, CurrentPackStatus().c_str());
    UpdateControls();
    return TRUE;
}

bool CTeachScreensDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_PAINT:
        OnPaint();
        result = 0;
        return true;
    case WM_LBUTTONDOWN:
        OnClick(short(LOWORD(lParam)), short(HIWORD(lParam)));
        result = 0;
        return true;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_TEACH_KIND && HIWORD(wParam) == LBN_SELCHANGE) {
            OnKindChanged();
            result = 0;
            return true;
        }
        if (LOWORD(wParam) == IDC_TEACH_CUT) {
            OnCut();
            result = 0;
            return true;
        }
        break;
    }
    return CModalDialog::OnMessage(message, wParam, lParam, result);
}

RECT CTeachScreensDlg::PictureArea() const
{
    RECT area{};
    GetWindowRect(GetDlgItem(IDC_TEACH_PICTURE), &area);
    MapWindowPoints(nullptr, GetSafeHwnd(), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

PictureView CTeachScreensDlg::View() const
{
    const RECT area = PictureArea();
    return FitPicture(m_picture.Width(), m_picture.Height(), area.right - area.left, area.bottom - area.top);
}

int CTeachScreensDlg::SelectedKind() const
{
    const LRESULT index = SendMessageA(GetDlgItem(IDC_TEACH_KIND), LB_GETCURSEL, 0, 0);
    return index >= 0 && size_t(index) < TeachKinds().size() ? TeachKinds()[size_t(index)].kind : 0;
}

void CTeachScreensDlg::OnPaint()
{
    CPaintContext paint(GetSafeHwnd());
    if (!m_picture.IsValid())
        return;
    HDC dc = paint.Get();
    const RECT area = PictureArea();
    const PictureView view = View();
    DrawScaled(dc, m_picture, view, area.left, area.top);
    if (!m_hasOrigin)
        return;
    CGdiObject<HBRUSH> red(CreateSolidBrush(RGB(255, 0, 0)));
    auto frame = [&](const Rect& r) {
        const Point a = ImageToView(view, Point{r.left, r.top});
        const Point b = ImageToView(view, Point{r.right + 1, r.bottom + 1});
        RECT shown{area.left + a.x, area.top + a.y, area.left + b.x, area.top + b.y};
        FrameRect(dc, &shown, red.Get());
    };
    for (const Rect& r : TeachOutlines(SelectedKind(), m_origin))
        frame(r);
    frame(Rect{m_origin.x - 4, m_origin.y, m_origin.x + 4, m_origin.y});
    frame(Rect{m_origin.x, m_origin.y - 4, m_origin.x, m_origin.y + 4});
}

void CTeachScreensDlg::OnClick(int x, int y)
{
    const RECT area = PictureArea();
    Point pixel;
    if (!m_picture.IsValid() || !ViewToImage(View(), x - area.left, y - area.top, pixel))
        return;
    m_origin = pixel;
    m_hasOrigin = true;
    InvalidateRect(GetSafeHwnd(), &area, FALSE);
    UpdateControls();
}

void CTeachScreensDlg::OnKindChanged()
{
    const RECT area = PictureArea();
    InvalidateRect(GetSafeHwnd(), &area, FALSE);
    UpdateControls();
}

void CTeachScreensDlg::OnCut()
{
    const int kind = SelectedKind();
    if (!m_hasOrigin || kind == 0)
        return;
    const TeachOutcome outcome = TeachScreen(m_picture, kind, m_origin, ProgramPackFolder(), ProgramBitmaps());
    SetDlgItemTextA(GetSafeHwnd(), IDC_TEACH_REPORT, outcome.report.c_str());
}

// The hint tells the next step; the button waits for both a point and a kind.
void CTeachScreensDlg::UpdateControls()
{
    std::string hint;
    const int kind = SelectedKind();
    if (!m_picture.IsValid()) {
        hint = kNoGameWindow;
    } else if (kind == 0) {
        hint = "Pick the screen kind the game shows now from the list.";
    } else {
        hint = std::string("Click the centre of ") + TeachKinds()[size_t(kind - 1)].point + " on the picture";
        hint += m_hasOrigin ? " (now at " + std::to_string(m_origin.x) + ", " + std::to_string(m_origin.y) +
                                  "); the red frames must sit on its pictures. Then press Cut and save."
                            : ".";
    }
    SetDlgItemTextA(GetSafeHwnd(), IDC_TEACH_HINT, hint.c_str());
    EnableWindow(GetDlgItem(IDC_TEACH_CUT), m_picture.IsValid() && m_hasOrigin && kind != 0);
}
