#pragma once
// The main dialog's look: the skin bitmap drawn 1:1 as its whole
// background, the four bitmap buttons, and five lines of gold text over the
// skin (status, clock, games, high score, tokens). A skin for this one
// dialog: it knows its four buttons and what their two looks mean.

#include "app/SkinLayout.h"
#include "ui/CBitmapBtn.h"
#include "ui/framework/GdiHandles.h"
#include "ui/framework/ModalDialog.h"

#include <array>
#include <string>

class CSkinDialog : public CModalDialog {
public:
    CSkinDialog(UINT templateId, UINT skinId, HWND parent);
    ~CSkinDialog() override = default;

    // Sets text line index (0..4); FALSE and no change above 4. With redraw
    // only that line's rectangle is repainted.
    BOOL SetText(unsigned index, const std::string& text, BOOL redraw);
    const std::string& Text(unsigned index) const { return m_text[index]; }
    // The AutoPlay button's faces and the hint buttons' enabled states.
    virtual void SetAutoPlayLook(BOOL playing);
    // The Collapse button's faces for the expanded or collapsed dialog.
    virtual void SetExpandedLook(BOOL expanded);
    // The text font: face, points (at a fixed 96 dots per inch), weight, italic.
    void SetTextFont(const char* face, int points, BOOL bold, BYTE italic);

    bool SkinLoaded() const { return !m_skin.IsEmpty(); }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // Paints the skin and the text lines.
    virtual void OnPaint();
    void OnSize(UINT type, int width, int height);
    void MeasureClient();
    void RepaintAll();

    CBitmapBtn m_btnAutoPlay;
    CBitmapBtn m_btnPlayHint;
    CBitmapBtn m_btnShowHint;
    CBitmapBtn m_btnCollapse;
    CFontHandle m_pFont;
    std::array<std::string, kTextLineCount> m_text;
    std::array<WindowRect, kTextLineCount> m_textRect{};
    CBitmapHandle m_skin;
    RECT m_client{};
    int m_expanded = 0;
    int m_collapseOffset = 0;
};
