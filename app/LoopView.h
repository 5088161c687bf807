#pragma once
// The main dialog as the game loop and its commands drive it. The Windows
// dialog implements each call by forwarding to its window, its skin
// (CSkinDialog) and the tray; tests record them.

#include "platform/Platform.h"

#include <cstdint>
#include <string>

// Dialog items the loop refers to.
enum LoopDialogItem : int {
    IDC_AUTOPLAY = 1003,
    IDC_SHOW_HINT = 1004,
    IDC_PLAY_HINT = 1005,
    IDC_COLLAPSE = 1006,
};

class LoopView {
public:
    virtual ~LoopView() = default;

    // ---- skin ----
    // One of the five status lines, redrawn at once (CSkinDialog::SetText).
    virtual void SetText(int line, const std::string& text) = 0;
    // The AutoPlay button's pictures and the hint buttons' enabling.
    virtual void SetAutoPlayLook(bool playing) = 0;
    // The Collapse button's pictures and the skin drawn shifted by
    // collapseOffset while collapsed; repaints the dialog.
    virtual void SetExpandedLook(bool expanded, int32_t collapseOffset) = 0;

    // ---- collapse and expand ----
    // The dialog's outer rectangle in screen coordinates.
    virtual WindowRect DialogRect() = 0;
    virtual void MoveDialog(const WindowRect& rect) = 0;
    // A button's rectangle in the dialog's client coordinates.
    virtual WindowRect ItemRect(int item) = 0;
    virtual void MoveItem(int item, const WindowRect& rect) = 0;
    virtual void SetItemText(int item, const std::string& text) = 0;
    virtual void EnableItem(int item, bool enabled) = 0;
    // The board display (item 1009) shown or hidden.
    virtual void ShowBoardDisplay(bool shown) = 0;
    // The AutoPlay button's window, compared with the window under the cursor.
    virtual WindowHandle ItemWindow(int item) = 0;

    // ---- tray ----
    // Hides the dialog and adds the tray icon.
    virtual void HideToTray() = 0;
    // Shows the dialog again in its normal size (SW_RESTORE).
    virtual void RestoreWindow() = 0;
    virtual void RemoveTrayIcon() = 0;
    virtual void BringToFront() = 0;
    // The tray menu (Restore / Options / Exit) at the cursor.
    virtual void ShowTrayMenu() = 0;
};
