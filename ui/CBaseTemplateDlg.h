#pragma once
// The main dialog: the skinned window that owns the shot engine, the game
// screen reader and the board display for its whole life. Start-up (the
// settings, the start-up sound, the layout, the size for the screen's dots
// per inch, the loop's timers), painting while minimised, the drag icon,
// collapsing, moving between monitors and closing live here; the game loop
// works through SetText, the two looks, the display and the timers.

#include "engine/Engine.h"
#include "screen/GameScreen.h"
#include "ui/CSkinDialog.h"
#include "ui/KestrelDisplay.h"
#include "ui/framework/DateTime.h"

class CBaseTemplateDlg : public CSkinDialog {
public:
    explicit CBaseTemplateDlg(HWND parent = nullptr);
    ~CBaseTemplateDlg() override;

    Engine m_engine;
    GameScreen m_screen;
    KestrelDisplay m_display;
    HICON m_hIcon = nullptr; // shared icon resource: not destroyed
    bool clockEnabled = false;
    bool stepReady = true;
    CDateTime autoPlayStart;

    // Switches auto-play; the AutoPlay button's command.
    void ToggleAutoPlay();

protected:
    void DoDataExchange() override;
    BOOL OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnPaint() override;

private:
    HICON OnQueryDragIcon() const { return m_hIcon; }
    void OnClose();
    void OnSysCommand(UINT command);
    void OnTimer(UINT_PTR id);
    LRESULT OnTrayNotify(WPARAM iconId, LPARAM mouseMessage);
    void OnRestore();
    void OnShowHint();
    void OnPlayHint();
    void OnCollapse();
    void OnDpiChanged(int dpiX, int dpiY, const RECT& suggested);

    // Sizes the window and the display for an average dots-per-inch value;
    // moves the window to suggested's corner when one is given.
    void ApplyDpiSize(int averageDpi, const RECT* suggested);
    void WaitForSearchToEnd();

    NOTIFYICONDATAA m_tray{};
};

// Icons 133 and 134 at 16 x 16, kept for the program's life for the
// options dialog's buttons.
extern HICON playIcon;
extern HICON folderIcon;
