#pragma once
// The main dialog as the game loop and its commands drive it. The Windows
// dialog implements each call by forwarding to its window, its skin
// (CSkinDialog) and the tray; tests record them.

#include "platform/Platform.h"

#include <cstdint>
#include <string>

class LoopView {
public:
    virtual ~LoopView() = default;

    // ---- skin ----
    // One of the five status lines, redrawn at once (CSkinDialog::SetText).
    virtual void SetText(int line, const std::string& text) = 0;
    // The AutoPlay button's pictures and the hint buttons' enabling.
    virtual void SetAutoPlayLook(bool playing) = 0;

    // The AutoPlay button's window, compared with the window under the cursor.
    virtual WindowHandle AutoPlayButtonWindow() = 0;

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
