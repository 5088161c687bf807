#include "ui/CSkinDialog.h"

namespace {

RECT ToRect(const WindowRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

} // namespace

void CSkinDialog::RepaintAll()
{
    // What is pending first, then the whole dialog with its buttons, whose
    // faces may just have changed.
    UpdateWindow(GetSafeHwnd());
    RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

CSkinDialog::CSkinDialog(UINT templateId, UINT skinId, HWND parent)
    : CModalDialog(templateId, parent), m_skin(LoadBitmapResource(int(skinId)))
{
}

void CSkinDialog::DoDataExchange()
{
    BindControl(kIdAutoPlay, m_btnAutoPlay);
    BindControl(kIdPlayHint, m_btnPlayHint);
    BindControl(kIdShowHint, m_btnShowHint);
    BindControl(kIdCollapse, m_btnCollapse);
}

BOOL CSkinDialog::OnInitDialog()
{
    CModalDialog::OnInitDialog();
    m_expanded = 1;
    // The size message of the window's creation came before this object
    // was attached: measure now so the lines have their places at once.
    MeasureClient();
    m_btnAutoPlay.SetBitmaps(kAutoPlayFaces);
    m_btnPlayHint.SetBitmaps(kPlayHintFaces);
    m_btnShowHint.SetBitmaps(kShowHintFaces);
    m_btnCollapse.SetBitmaps(kCollapseFaces);
    return TRUE;
}

bool CSkinDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_PAINT:
        OnPaint();
        result = 0;
        return true;
    case WM_ERASEBKGND:
        result = FALSE; // the paint covers the whole client area
        return true;
    case WM_SIZE:
        OnSize(UINT(wParam), LOWORD(lParam), HIWORD(lParam));
        return false; // and the default processing
    default:
        return CModalDialog::OnMessage(message, wParam, lParam, result);
    }
}

void CSkinDialog::MeasureClient()
{
    GetClientRect(GetSafeHwnd(), &m_client);
    m_textRect = TextLineRects(m_client.right - m_client.left, m_client.bottom - m_client.top);
}

void CSkinDialog::OnSize(UINT, int, int height)
{
    // Minimised (height 0): keep the places the lines had.
    if (height > 0)
        MeasureClient();
}

void CSkinDialog::OnPaint()
{
    CPaintContext paint(GetSafeHwnd());
    HDC dc = paint.Get();
    GetClientRect(GetSafeHwnd(), &m_client);
    {
        // The skin 1:1, never stretched, shifted up while collapsed.
        CMemoryDC skin(dc);
        CSelectGuard select(skin.Get(), m_skin.Get());
        BitBlt(dc, 0, 0, m_client.right - m_client.left, m_client.bottom - m_client.top, skin.Get(), 0,
               SkinSourceRow(m_expanded != 0, m_collapseOffset), SRCCOPY);
    }
    if (m_pFont.IsEmpty())
        SetTextFont("Arial", kTextPointSize, FALSE, 0);
    CSelectGuard font(dc, m_pFont.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, COLORREF(kTextColour));
    for (int i = 0; i < kTextLineCount; ++i) {
        RECT r = ToRect(m_textRect[size_t(i)]);
        DrawTextA(dc, m_text[size_t(i)].c_str(), int(m_text[size_t(i)].size()), &r, DT_SINGLELINE);
    }
}

void CSkinDialog::SetTextFont(const char* face, int points, BOOL bold, BYTE italic)
{
    m_pFont.Reset(CreateFontA(FontPixelHeight(points), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic, FALSE, FALSE,
                              DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                              DEFAULT_PITCH | FF_DONTCARE, face));
}

BOOL CSkinDialog::SetText(unsigned index, const std::string& text, BOOL redraw)
{
    if (index >= unsigned(kTextLineCount))
        return FALSE;
    // The loop writes its status on every tick; an unchanged line is not repainted.
    if (m_text[index] == text)
        return TRUE;
    m_text[index] = text;
    if (redraw && GetSafeHwnd()) {
        RECT r = ToRect(m_textRect[index]);
        InvalidateRect(GetSafeHwnd(), &r, TRUE);
    }
    return TRUE;
}

void CSkinDialog::SetAutoPlayLook(BOOL playing)
{
    const AutoPlayLook look = AutoPlayLookFor(playing != FALSE, m_expanded != 0);
    m_btnAutoPlay.SetBitmaps(look.autoPlayFaces);
    EnableWindow(m_btnShowHint.GetSafeHwnd(), look.showHintEnabled ? TRUE : FALSE);
    EnableWindow(m_btnPlayHint.GetSafeHwnd(), look.playHintEnabled ? TRUE : FALSE);
    RepaintAll();
}

void CSkinDialog::SetExpandedLook(BOOL expanded)
{
    m_btnCollapse.SetBitmaps(CollapseFacesFor(expanded != FALSE));
    RepaintAll();
}
