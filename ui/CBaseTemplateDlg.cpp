#include "ui/CBaseTemplateDlg.h"

#include "app/DpiSizing.h"
#include "app/LoopState.h"
#include "app/TimerIds.h"
#include "resources/ResourceIds.h"
#include "settings/ProgramSettings.h"
#include "settings/SoundFile.h"
#include "ui/MenuCommands.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <thread>

HICON playIcon = nullptr;
HICON folderIcon = nullptr;

namespace {

// How long closing waits for a running search to see its abort flag.
constexpr auto kSearchStopWait = std::chrono::seconds(3);

// Keeps the system from rescaling the dialog on a change of dots per inch:
// the program sizes it itself and draws the skin 1:1 (Windows 10 1703 and
// later; elsewhere nothing).
void KeepDialogUnscaled(HWND dialog)
{
    using SetBehavior = BOOL(WINAPI*)(HWND, int, int);
    constexpr int kDisableAll = 1; // DDC_DISABLE_ALL
    HMODULE user = GetModuleHandleA("user32.dll");
    auto set = user ? reinterpret_cast<SetBehavior>(
                          reinterpret_cast<void*>(GetProcAddress(user, "SetDialogDpiChangeBehavior")))
                    : nullptr;
    if (set)
        set(dialog, kDisableAll, kDisableAll);
}

WindowRect ChildRectInClient(HWND dialog, HWND child)
{
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
}

} // namespace

CBaseTemplateDlg::CBaseTemplateDlg(HWND parent)
    : CSkinDialog(IDD_MAIN, kSkinBitmapId, parent), m_screen(m_engine), m_display(m_engine)
{
    autoPlayStart = CDateTime(0.0, CDateTime::valid);
    m_hIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_APP));
}

CBaseTemplateDlg::~CBaseTemplateDlg()
{
    // The engine's own destructor, which runs after the display's and the
    // reader's, waits for a search thread still working on it.
}

void CBaseTemplateDlg::DoDataExchange() { CSkinDialog::DoDataExchange(); }

BOOL CBaseTemplateDlg::OnInitDialog()
{
    CSkinDialog::OnInitDialog();
    HWND dialog = GetSafeHwnd();
    SendMessageA(dialog, WM_SETICON, ICON_BIG, LPARAM(m_hIcon));
    SendMessageA(dialog, WM_SETICON, ICON_SMALL, LPARAM(m_hIcon));
    BindControl(kIdDisplay, m_display);

    HINSTANCE instance = GetModuleHandleA(nullptr);
    folderIcon = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_FOLDER), IMAGE_ICON, 16, 16, 0));
    playIcon = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_PLAY), IMAGE_ICON, 16, 16, 0));

    FillBlankScreenState();
    std::srand(unsigned(std::time(nullptr)));
    LoadSettings();

    if (ProgramSettings.alwaysOnTop) {
        SetForegroundWindow(dialog);
        SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    } else {
        SetWindowPos(dialog, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    }
    if (ProgramSettings.playSoundOnStart && !ProgramSettings.soundFile.empty())
        sndPlaySoundA(ResolveAppPath(GetAppFolder(), ProgramSettings.soundFile).c_str(), SND_ASYNC);

    clockEnabled = false;
    stepReady = true;
    SetText(2, "Games: 0", TRUE);
    SetText(3, "HiScore: 0", TRUE);
    SetText(4, "Tokens: 0", TRUE);
    mainDialogWindow = reinterpret_cast<WindowHandle>(dialog);

    m_tray = NOTIFYICONDATAA{};
    m_tray.cbSize = sizeof(m_tray);
    m_tray.hWnd = dialog;
    m_tray.uID = 1;
    m_tray.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    m_tray.uCallbackMessage = WM_TRAY_NOTIFY;
    m_tray.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_APP));
    lstrcpynA(m_tray.szTip, "Keelmate", sizeof(m_tray.szTip));

    for (const ButtonPlace& place : kButtonPlaces)
        MoveWindow(GetDlgItem(place.id), place.x, place.y, kButtonWidth, kButtonHeight, TRUE);

    KeepDialogUnscaled(dialog);
    {
        CClientDC screen(nullptr);
        ApplyDpiSize(AverageDpi(GetDeviceCaps(screen.Get(), LOGPIXELSX), GetDeviceCaps(screen.Get(), LOGPIXELSY)),
                     nullptr);
    }

    PrepareMenuCommands(dialog);
    SetTimer(dialog, IDT_MONITOR, kMonitorPeriodMs, nullptr);
    SetTimer(dialog, IDT_CLOCK_ENABLE, kClockEnableDelayMs, nullptr);
    return TRUE;
}

void CBaseTemplateDlg::ApplyDpiSize(int averageDpi, const RECT* suggested)
{
    HWND dialog = GetSafeHwnd();
    BITMAP skin{};
    if (!SkinLoaded() || GetObjectA(m_skin.Get(), sizeof(skin), &skin) == 0)
        return;
    const DialogSize size = DialogSizeForDpi(averageDpi, skin.bmWidth, skin.bmHeight);
    const WindowRect& d = size.display;
    MoveWindow(m_display.GetSafeHwnd(), d.left, d.top, d.Width(), d.Height(), TRUE);

    RECT window, client;
    GetWindowRect(dialog, &window);
    GetClientRect(dialog, &client);
    int width = size.outer.width, height = size.outer.height;
    if (!size.outerFixed) {
        // The client area is the skin: add what the frame, caption and menu take.
        width = size.client.width + (window.right - window.left) - client.right;
        height = size.client.height + (window.bottom - window.top) - client.bottom;
    }
    // A collapsed dialog keeps its shorter height.
    if (!m_expanded)
        height -= kCollapseOffset;
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (suggested ? 0 : SWP_NOMOVE);
    const int x = suggested ? suggested->left : 0, y = suggested ? suggested->top : 0;
    SetWindowPos(dialog, nullptr, x, y, width, height, flags);
}

bool CBaseTemplateDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_SYSCOMMAND:
        OnSysCommand(UINT(wParam));
        return false; // the system minimises, moves or closes as usual
    case WM_PAINT:
        OnPaint();
        result = 0;
        return true;
    case WM_QUERYDRAGICON:
        result = LRESULT(OnQueryDragIcon());
        return true;
    case WM_CLOSE:
        OnClose();
        result = 0;
        return true;
    case WM_TIMER:
        OnTimer(UINT_PTR(wParam));
        return false; // and the default processing
    case WM_TRAY_NOTIFY:
        result = OnTrayNotify(wParam, lParam);
        return true;
    case WM_DPICHANGED:
        OnDpiChanged(LOWORD(wParam), HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        result = 0;
        return true;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_AUTOPLAY:
            ToggleAutoPlay();
            return true;
        case IDC_SHOW_HINT:
            OnShowHint();
            return true;
        case IDC_PLAY_HINT:
            OnPlayHint();
            return true;
        case IDC_COLLAPSE:
            OnCollapse();
            return true;
        case ID_TRAY_RESTORE:
            OnRestore();
            return true;
        case IDOK:
            // Enter presses the default button (Show Hint); it does not end the program.
            return true;
        default:
            if (HandleMenuCommand(GetSafeHwnd(), LOWORD(wParam), m_screen.Window())) {
                result = 0;
                return true;
            }
            return CSkinDialog::OnMessage(message, wParam, lParam, result);
        }
    default:
        return CSkinDialog::OnMessage(message, wParam, lParam, result);
    }
}

void CBaseTemplateDlg::OnPaint()
{
    HWND dialog = GetSafeHwnd();
    if (!IsIconic(dialog)) {
        CSkinDialog::OnPaint();
        return;
    }
    CPaintContext paint(dialog);
    SendMessageA(dialog, WM_ICONERASEBKGND, WPARAM(paint.Get()), 0);
    RECT client;
    GetClientRect(dialog, &client);
    const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(paint.Get(), x, y, m_hIcon);
}

void CBaseTemplateDlg::RemoveTrayIcon()
{
    // Only an icon that was added is removed: the call goes to the shell's
    // process, which may be slow to answer or not there at all.
    if (m_trayIconShown)
        Shell_NotifyIconA(NIM_DELETE, &m_tray);
    m_trayIconShown = false;
}

void CBaseTemplateDlg::OnClose()
{
    RemoveTrayIcon();
    WaitForSearchToEnd();
    EndDialog(IDCANCEL);
}

void CBaseTemplateDlg::WaitForSearchToEnd()
{
    // The search thread reads the engine; it stops at its next poll of the
    // abort flag. Waiting here keeps the window answering meanwhile; the
    // engine's destructor is the last guard.
    m_engine.abortSearch.store(true);
    const auto deadline = std::chrono::steady_clock::now() + kSearchStopWait;
    while (m_engine.searching.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void CBaseTemplateDlg::OnSysCommand(UINT command)
{
    if ((command & 0xFFF0) == SC_MINIMIZE && ProgramSettings.minimizeToTray)
        SetTimer(GetSafeHwnd(), IDT_TRAY_HIDE, kTrayHideDelayMs, nullptr);
}

void CBaseTemplateDlg::OnTimer(UINT_PTR id)
{
    HWND dialog = GetSafeHwnd();
    switch (id) {
    case IDT_TRAY_HIDE:
        KillTimer(dialog, IDT_TRAY_HIDE);
        ShowWindow(dialog, SW_HIDE);
        m_trayIconShown = Shell_NotifyIconA(NIM_ADD, &m_tray) != FALSE;
        break;
    case IDT_CLOCK_ENABLE:
        KillTimer(dialog, IDT_CLOCK_ENABLE);
        clockEnabled = true;
        break;
    default:
        // IDT_MONITOR keeps running; the game loop's work on its ticks
        // comes with the loop controller.
        break;
    }
}

LRESULT CBaseTemplateDlg::OnTrayNotify(WPARAM iconId, LPARAM mouseMessage)
{
    if (iconId != 1)
        return 0;
    if (mouseMessage == WM_LBUTTONDBLCLK) {
        ShowWindow(GetSafeHwnd(), SW_RESTORE);
        RemoveTrayIcon();
        SetForegroundWindow(GetSafeHwnd());
    }
    // The right button's menu (resource 137) comes with the menu commands.
    return 0;
}

void CBaseTemplateDlg::OnRestore()
{
    ShowWindow(GetSafeHwnd(), SW_RESTORE);
    RemoveTrayIcon();
}

void CBaseTemplateDlg::ToggleAutoPlay()
{
    // The auto-play switch and its timers come with the loop controller;
    // until it is wired in, the button changes nothing.
}

void CBaseTemplateDlg::OnShowHint()
{
    if (!m_screen.IsGameAreaKnown() || autoPlay || !stepReady)
        return;
    // Reading and advice on request come with the loop controller.
}

void CBaseTemplateDlg::OnPlayHint()
{
    if (!m_screen.IsGameAreaKnown() || autoPlay || !stepReady)
        return;
    // Play Hint is one burst of auto-play: it comes with the loop controller.
}

void CBaseTemplateDlg::OnCollapse()
{
    HWND dialog = GetSafeHwnd();
    static const int kButtons[4] = {kIdAutoPlay, kIdShowHint, kIdPlayHint, kIdCollapse};
    CollapseGeometry now;
    RECT window;
    GetWindowRect(dialog, &window);
    now.dialog = {window.left, window.top, window.right, window.bottom};
    for (int i = 0; i < 4; ++i)
        now.buttons[size_t(i)] = ChildRectInClient(dialog, GetDlgItem(kButtons[i]));

    m_collapseOffset = kCollapseOffset;
    const bool collapsing = m_expanded != 0;
    const CollapseGeometry next = ToggleCollapse(now, collapsing);
    ShowWindow(m_display.GetSafeHwnd(), collapsing ? SW_HIDE : SW_SHOW);
    for (int i = 0; i < 4; ++i) {
        const WindowRect& r = next.buttons[size_t(i)];
        MoveWindow(GetDlgItem(kButtons[i]), r.left, r.top, r.Width(), r.Height(), TRUE);
    }
    MoveWindow(dialog, next.dialog.left, next.dialog.top, next.dialog.Width(), next.dialog.Height(), TRUE);
    EnableWindow(m_btnShowHint.GetSafeHwnd(), !collapsing && !autoPlay);
    SetWindowTextA(GetDlgItem(kIdCollapse), collapsing ? "Expand" : "Collapse");
    m_expanded = collapsing ? 0 : 1;
    SetExpandedLook(m_expanded);
}

void CBaseTemplateDlg::OnDpiChanged(int dpiX, int dpiY, const RECT& suggested)
{
    // The same table as at start-up, at the new monitor's setting, placed
    // where the system suggests.
    ApplyDpiSize(AverageDpi(dpiX, dpiY), &suggested);
}
