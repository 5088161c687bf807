#pragma once
// The main dialog: the skinned window that owns the shot engine, the game
// screen reader and the board display for its whole life. Start-up (the
// settings, the start-up sound, the layout, the size for the screen's dots
// per inch), painting while minimised, the drag icon, collapsing, moving
// between monitors and closing live here. The game loop is a
// LoopController: the dialog hands it its timers, commands and tray
// notifications, and is its view (status lines, AutoPlay look, tray).

#include "app/EngineAdvisor.h"
#include "app/GameScreenReader.h"
#include "app/LoopController.h"
#include "app/LoopView.h"
#include "engine/Engine.h"
#include "screen/GameScreen.h"
#include "ui/CSkinDialog.h"
#include "ui/CTrayIcon.h"
#include "ui/CWindowTimers.h"
#include "ui/KestrelDisplay.h"

class CBaseTemplateDlg : public CSkinDialog, private LoopView {
public:
    explicit CBaseTemplateDlg(HWND parent = nullptr);
    ~CBaseTemplateDlg() override;

    using CSkinDialog::SetAutoPlayLook;
    using CSkinDialog::SetText;

    Engine m_engine;
    GameScreen m_screen;
    KestrelDisplay m_display;
    HICON m_hIcon = nullptr; // shared icon resource: not destroyed

    // After the window is gone: waits a bounded time for the search thread.
    // False when it still runs; the dialog must then not be destroyed.
    bool SearchStopped();

protected:
    void DoDataExchange() override;
    BOOL OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnPaint() override;

private:
    HICON OnQueryDragIcon() const { return m_hIcon; }
    void OnClose();
    bool OnCommand(UINT id);
    // One figure of WM_KEELMATE_DIAGNOSTIC; -1 for an unknown one.
    long long Diagnostic(WPARAM figure) const;
    void OnCollapse();
    void OnDpiChanged(int dpiX, int dpiY, const RECT& suggested);

    // Sizes the window and the display for an average dots-per-inch value;
    // moves the window to suggested's corner when one is given.
    void ApplyDpiSize(int averageDpi, const RECT* suggested);

    // ---- LoopView ----
    void SetText(int line, const std::string& text) override;
    void SetAutoPlayLook(bool playing) override;
    WindowHandle AutoPlayButtonWindow() override;
    void HideToTray() override;
    void RestoreWindow() override;
    void RemoveTrayIcon() override;
    void BringToFront() override;
    void ShowTrayMenu() override;

    GameScreenReader m_reader;
    EngineAdvisor m_advisor;
    CWindowTimers m_timers;
    CTrayIcon m_tray;
    LoopController m_loop;
};

// Icons 133 and 134 at 16 x 16, kept for the program's life for the
// options dialog's buttons.
extern HICON playIcon;
extern HICON folderIcon;
