#pragma once
// "Teach screens..." (template 131): a frozen picture of the game window,
// taken when the dialog opens; the user clicks the game-area origin on it,
// picks the screen kind from the list and presses "Cut and save". The
// outlines of what will be cut are drawn over the picture; the cutting, the
// check and the saving are TeachScreen's.

#include "image/CxImage.h"
#include "pixels/Geometry.h"
#include "screen/TeachScreen.h"
#include "ui/framework/ModalDialog.h"

#include <cstdint>
#include <string>

class CTeachScreensDlg : public CModalDialog {
public:
    // gameWindow: the game window the reader holds, 0 when none.
    CTeachScreensDlg(HWND parent, uintptr_t gameWindow);

protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void OnPaint();
    void OnClick(int x, int y);
    void OnKindChanged();
    void OnCut();
    void UpdateControls();
    // The picture's area (hidden static) in client coordinates.
    RECT PictureArea() const;
    PictureView View() const;
    int SelectedKind() const;

    uintptr_t m_gameWindow;
    CxImage m_picture;
    bool m_hasOrigin = false;
    Point m_origin{0, 0};
};
