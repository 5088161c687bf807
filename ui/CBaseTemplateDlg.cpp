#include "ui/CBaseTemplateDlg.h"

#include "app/DpiSizing.h"
#include "app/FleetLearning.h"
#include "app/LoopClickPermission.h"
#include "app/LoopState.h"
#include "app/MainWindowClose.h"
#include "app/StartupSeed.h"
#include "resources/ResourceIds.h"
#include "settings/Config.h"
#include "settings/FileStore.h"
#include "settings/ProgramSettings.h"
#include "settings/SoundFile.h"
#include "ui/MenuCommands.h"
#include "ui/ResourceCounts.h"

#include <cstdlib>
#include <ctime>

HICON playIcon = nullptr;
HICON folderIcon = nullptr;

namespace {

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
    : CSkinDialog(IDD_MAIN, kSkinBitmapId, parent), m_screen(m_engine), m_display(m_engine), m_reader(m_screen),
      m_advisor(m_engine, &TheFleetLearning()), m_loop(m_reader, m_advisor, m_display, *this, m_timers)
{
    m_hIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_APP));
}

CBaseTemplateDlg::~CBaseTemplateDlg()
{
    // The engine's own destructor, which runs after the loop's, the
    // display's and the reader's, waits for a search thread still working
    // on it.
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
    SeedThisThreadFromClock();
    LoadSettings();
    TheFleetLearning().Load(SettingsFilePath(), LearnedFleetsPath());

    if (ProgramSettings.alwaysOnTop) {
        SetForegroundWindow(dialog);
        SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    } else {
        SetWindowPos(dialog, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    }
    PlayStartupSound();

    mainDialogWindow = reinterpret_cast<WindowHandle>(dialog);
    // The reader never takes this window for the game, and clicks only
    // while the loop's mode flags allow it.
    m_screen.SetOwnWindow(mainDialogWindow);
    m_screen.SetClickPermission(&LoopClickPermission());
    m_tray.Fill(dialog, WM_TRAY_NOTIFY, LoadIconA(instance, MAKEINTRESOURCEA(IDI_APP)));

    for (const ButtonPlace& place : kButtonPlaces)
        MoveWindow(GetDlgItem(place.id), place.x, place.y, kButtonWidth, kButtonHeight, TRUE);

    KeepDialogUnscaled(dialog);
    {
        CClientDC screen(nullptr);
        ApplyDpiSize(AverageDpi(GetDeviceCaps(screen.Get(), LOGPIXELSX), GetDeviceCaps(screen.Get(), LOGPIXELSY)),
                     nullptr);
    }

    PrepareMenuCommands(dialog);
    // The game loop: the counter lines at zero, the monitor and the clock's
    // enabling timers started.
    m_timers.Attach(dialog);
    m_loop.Start();
    // The settings live beside the program: said once when that folder
    // (a read-only one, a CD) cannot keep them. Nothing is written to find out.
    if (!CanSaveFile(SettingsFilePath()))
        m_loop.ShowNotice("Can't save settings here");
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

    // The table's sizes assume a one-line menu bar; at a high setting the
    // menu can wrap in that width and push the status strip out of sight.
    // Grown by what the laid-out client area lacks; twice, since a wider
    // window can lay the menu out anew.
    const ScreenSize needed{skin.bmWidth, skin.bmHeight - (m_expanded ? 0 : kCollapseOffset)};
    for (int round = 0; round < 2; ++round) {
        GetWindowRect(dialog, &window);
        GetClientRect(dialog, &client);
        const ScreenSize outer{window.right - window.left, window.bottom - window.top};
        const ScreenSize grown = OuterSizeShowing(needed, outer, {client.right, client.bottom});
        if (grown.width == outer.width && grown.height == outer.height)
            break;
        SetWindowPos(dialog, nullptr, 0, 0, grown.width, grown.height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    }
}

bool CBaseTemplateDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == TaskbarCreatedMessage() && message != 0) {
        m_tray.OnTaskbarCreated();
        return false;
    }
    switch (message) {
    case WM_SYSCOMMAND:
        m_loop.OnSysCommand(UINT(wParam));
        return false; // the system minimises, restores, moves or closes as usual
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
        m_loop.OnTimer(int(wParam));
        return false; // and the default processing
    case WM_TRAY_NOTIFY:
        m_loop.OnTrayNotify(UINT(wParam), UINT(lParam));
        result = 0;
        return true;
    case WM_KEELMATE_DIAGNOSTIC:
        result = LRESULT(Diagnostic(wParam));
        return true;
    case WM_DPICHANGED:
        OnDpiChanged(LOWORD(wParam), HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        result = 0;
        return true;
    case WM_COMMAND:
        if (OnCommand(LOWORD(wParam))) {
            result = 0;
            return true;
        }
        return CSkinDialog::OnMessage(message, wParam, lParam, result);
    default:
        return CSkinDialog::OnMessage(message, wParam, lParam, result);
    }
}

long long CBaseTemplateDlg::Diagnostic(WPARAM figure) const
{
    switch (figure) {
    case DIAGNOSTIC_GRAB_US:
        return m_loop.LastTickCosts().grabUs;
    case DIAGNOSTIC_READ_US:
        return m_loop.LastTickCosts().readUs;
    case DIAGNOSTIC_GDI_OBJECTS:
        return GdiObjectsInUse();
    case DIAGNOSTIC_USER_OBJECTS:
        return UserObjectsInUse();
    case DIAGNOSTIC_KERNEL_HANDLES:
        return KernelHandlesInUse();
    default:
        return -1;
    }
}

bool CBaseTemplateDlg::OnCommand(UINT id)
{
    switch (id) {
    case IDC_AUTOPLAY:
        m_loop.ToggleAutoPlay();
        return true;
    case IDC_SHOW_HINT:
        m_loop.OnShowHint();
        return true;
    case IDC_PLAY_HINT:
        m_loop.OnPlayHint();
        return true;
    case IDC_COLLAPSE:
        OnCollapse();
        return true;
    case ID_TRAY_RESTORE:
        m_loop.OnRestore();
        return true;
    case IDOK:
        // Enter presses the default button (Show Hint); it does not end the program.
        return true;
    case IDCANCEL:
        // Escape closes the dialog the same way as its close box.
        OnClose();
        return true;
    default:
        return HandleMenuCommand(GetSafeHwnd(), id, m_screen.Window());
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

void CBaseTemplateDlg::OnClose()
{
    // The loop first, so no tick starts a search or clicks while closing
    // (this may run inside a step's pause between clicks); then the icon;
    // then the window goes at once. The search thread, which reads the
    // engine, is waited for once the window is gone (SearchStopped).
    HWND dialog = GetSafeHwnd();
    CloseWithoutWaiting(m_engine, CloseSteps{[this] { m_loop.Stop(); }, [this] { m_tray.Remove(); },
                                             [dialog] { ShowWindow(dialog, SW_HIDE); },
                                             [this] { EndDialog(IDCANCEL); }});
}

bool CBaseTemplateDlg::SearchStopped()
{
    return AwaitSearchEnd(m_engine);
}

// ---------------------------------------------------------------- the loop's view

void CBaseTemplateDlg::SetText(int line, const std::string& text)
{
    CSkinDialog::SetText(unsigned(line), text, TRUE);
}

void CBaseTemplateDlg::SetAutoPlayLook(bool playing)
{
    CSkinDialog::SetAutoPlayLook(playing ? TRUE : FALSE);
}

WindowHandle CBaseTemplateDlg::AutoPlayButtonWindow()
{
    return reinterpret_cast<WindowHandle>(GetDlgItem(IDC_AUTOPLAY));
}

void CBaseTemplateDlg::HideToTray()
{
    ShowWindow(GetSafeHwnd(), SW_HIDE);
    m_tray.Add();
}

void CBaseTemplateDlg::RestoreWindow()
{
    ShowWindow(GetSafeHwnd(), SW_RESTORE);
}

void CBaseTemplateDlg::RemoveTrayIcon()
{
    m_tray.Remove();
}

void CBaseTemplateDlg::BringToFront()
{
    SetForegroundWindow(GetSafeHwnd());
}

void CBaseTemplateDlg::ShowTrayMenu()
{
    HWND dialog = GetSafeHwnd();
    POINT cursor{};
    GetCursorPos(&cursor);
    // In front first, or the menu would not close when clicked away from.
    SetForegroundWindow(dialog);
    CMenuHandle menu(LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_TRAY_MENU)));
    if (HMENU popup = menu.Get() ? GetSubMenu(menu.Get(), 0) : nullptr)
        TrackPopupMenu(popup, TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN, cursor.x, cursor.y, 0, dialog,
                       nullptr);
    // Lets the menu's loop see a message, so a second click opens it again.
    PostMessageA(dialog, WM_NULL, 0, 0);
}

// ---------------------------------------------------------------- collapsing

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
