#pragma once
// The about box (template 100): the program's name and legal notices, and
// two links drawn in blue over hidden statics, with a hand cursor over them,
// the status of the template pack in force, the scale the game's page is
// read at and what was learned of the opponents' fleets.

#include "ui/framework/GdiHandles.h"
#include "ui/framework/ModalDialog.h"

class CAboutDlg : public CModalDialog {
public:
    explicit CAboutDlg(HWND parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void OnPaint();
    bool OnSetCursor();
    void OnLButtonDown();
    // The cursor lies over the link marked by the hidden static id.
    bool CursorOver(int id) const;

    // The notices' small font: made when the box opens, deleted when it closes.
    CFontHandle m_noticeFont;
};
