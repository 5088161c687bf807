#pragma once
// The main dialog's icon in the notification area: one record, filled once
// and passed unchanged to every call, and whether the icon is shown now, so
// that only an icon that was added is removed (the call goes to the shell's
// process, which may be slow to answer or not there at all) and an icon
// that was shown is added again when the taskbar is created anew.

#include "ui/framework/Win32.h"

class CTrayIcon {
public:
    CTrayIcon() = default;
    ~CTrayIcon() { Remove(); }
    CTrayIcon(const CTrayIcon&) = delete;
    CTrayIcon& operator=(const CTrayIcon&) = delete;

    // Icon id 1 of window, notifying with callbackMessage, tip "Keelmate".
    void Fill(HWND window, UINT callbackMessage, HICON icon);

    // Adds the icon unless it is shown.
    void Add();
    // Removes the icon if it is shown.
    void Remove();
    // The shell's taskbar was created (again): an icon that was shown is
    // gone with the old one and is added anew.
    void OnTaskbarCreated();

    bool IsShown() const { return m_shown; }

private:
    NOTIFYICONDATAA m_record{};
    bool m_shown = false;
};

// The message the shell broadcasts when it creates its taskbar.
UINT TaskbarCreatedMessage();
