#pragma once
// A push button drawn entirely from four face bitmaps (normal, hover,
// pressed, disabled). It holds the mouse capture while the pointer is over
// it, so it sees the pointer leave and can drop its hover face.

#include "app/SkinLayout.h"
#include "ui/framework/ControlWindow.h"
#include "ui/framework/GdiHandles.h"

class CBitmapBtn : public CControlWindow {
public:
    CBitmapBtn() = default;
    ~CBitmapBtn() override = default;

    // Replaces the four faces by those resource bitmaps and drops the hover
    // state. Does not repaint: the callers repaint the whole dialog.
    void SetBitmaps(const ButtonFaces& faces);
    bool IsHovering() const { return m_hover != 0; }
    const ButtonFaces& Faces() const { return m_faces; }

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void DrawItem(const DRAWITEMSTRUCT& item);
    void OnMouseMove(WPARAM flags, POINT point);
    void OnKillFocus();
    void OnCaptureChanged();
    void OnMouseLeave();
    bool OnSetCursor();

    int m_hover = 0;
    ButtonFaces m_faces{0, 0, 0, 0};
    CBitmapHandle m_bmpNormal;
    CBitmapHandle m_bmpHover;
    CBitmapHandle m_bmpPressed;
    CBitmapHandle m_bmpDisabled;
    HCURSOR m_hCursor = nullptr; // the system's shared hand cursor: never destroyed
};
