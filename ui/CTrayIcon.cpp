#include "ui/CTrayIcon.h"

void CTrayIcon::Fill(HWND window, UINT callbackMessage, HICON icon)
{
    m_record = NOTIFYICONDATAA{};
    m_record.cbSize = sizeof(m_record);
    m_record.hWnd = window;
    m_record.uID = 1;
    m_record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    m_record.uCallbackMessage = callbackMessage;
    m_record.hIcon = icon;
    lstrcpynA(m_record.szTip, "Keelmate", sizeof(m_record.szTip));
}

void CTrayIcon::Add()
{
    if (m_shown || !m_record.hWnd)
        return;
    m_shown = Shell_NotifyIconA(NIM_ADD, &m_record) != FALSE;
}

void CTrayIcon::Remove()
{
    if (m_shown)
        Shell_NotifyIconA(NIM_DELETE, &m_record);
    m_shown = false;
}

void CTrayIcon::OnTaskbarCreated()
{
    if (m_shown)
        m_shown = Shell_NotifyIconA(NIM_ADD, &m_record) != FALSE;
}

UINT TaskbarCreatedMessage()
{
    static const UINT message = RegisterWindowMessageA("TaskbarCreated");
    return message;
}
