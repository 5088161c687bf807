// Drives the program's windows from outside, by window messages, for the
// end-to-end tests: one action a run, the window found by its title.
//   DialogDriver command <title> <id>           posts WM_COMMAND id
//   DialogDriver click <title> <id>             toggles a check box and tells the dialog
//   DialogDriver slider <title> <id> <pos>      moves a track bar and tells the dialog
//   DialogDriver select <title> <id> <index>    selects a combo or list box entry and tells the dialog
//   DialogDriver text <title> <id>              prints a control's text (0xFFFF: a message box's)
//   DialogDriver settext <title> <id> <text>    sets a control's text, as typing it would
//   DialogDriver owner <title> <owner title>    exit code 0 when the window is owned by that one
//   DialogDriver exists <title> [class]         exit code 0 when such a window is shown
//   DialogDriver wait <title> [class]           waits up to 10 s for it
//   DialogDriver close <title>                  posts WM_CLOSE, as the window's close box does
//   DialogDriver show <title> <SW_ value>       ShowWindow, shown or not (minimise, hide, restore)
//   DialogDriver nudge <title> <dx> <dy> <dw> <dh>  moves and resizes a window by so many pixels
//   DialogDriver monitors                       prints each monitor's rectangle, "left top right bottom"
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

HWND Find(const char* title, const char* windowClass)
{
    HWND window = FindWindowA(windowClass, title);
    return window && IsWindowVisible(window) ? window : nullptr;
}

int Id(const char* text) { return int(std::strtol(text, nullptr, 0)); }

BOOL CALLBACK PrintMonitor(HMONITOR, HDC, LPRECT rect, LPARAM)
{
    std::printf("%ld %ld %ld %ld\n", rect->left, rect->top, rect->right, rect->bottom);
    return TRUE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && !std::strcmp(argv[1], "monitors")) {
        SetProcessDPIAware(); // physical pixels, as Keelmate sees them
        return EnumDisplayMonitors(nullptr, nullptr, PrintMonitor, 0) ? 0 : 1;
    }
    if (argc < 3)
        return 2;
    const char* action = argv[1];
    const char* title = argv[2];
    if (!std::strcmp(action, "wait") || !std::strcmp(action, "exists")) {
        const char* windowClass = argc > 3 ? argv[3] : nullptr;
        int tries = !std::strcmp(action, "wait") ? 500 : 1;
        for (int i = 0; i < tries; ++i) {
            if (Find(title, windowClass))
                return 0;
            Sleep(20);
        }
        return 1;
    }
    if (!std::strcmp(action, "show") && argc > 3) {
        HWND window = FindWindowA(nullptr, title);
        return window ? (ShowWindow(window, Id(argv[3])), 0) : 1;
    }
    if (!std::strcmp(action, "nudge") && argc > 6) {
        HWND window = FindWindowA(nullptr, title);
        RECT r;
        if (!window || !GetWindowRect(window, &r))
            return 1;
        SetWindowPos(window, nullptr, r.left + Id(argv[3]), r.top + Id(argv[4]), r.right - r.left + Id(argv[5]),
                     r.bottom - r.top + Id(argv[6]), SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    HWND window = Find(title, nullptr);
    if (window && !std::strcmp(action, "owner") && argc > 3)
        return GetWindow(window, GW_OWNER) == Find(argv[3], nullptr) ? 0 : 1;
    if (window && !std::strcmp(action, "close"))
        return PostMessageA(window, WM_CLOSE, 0, 0) ? 0 : 1;
    if (!window || argc < 4)
        return 1;
    int id = Id(argv[3]);
    HWND control = GetDlgItem(window, id);
    if (!std::strcmp(action, "command")) {
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(control));
    } else if (!std::strcmp(action, "click")) {
        CheckDlgButton(window, id, IsDlgButtonChecked(window, id) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(control));
    } else if (!std::strcmp(action, "slider") && argc > 4) {
        SendMessageA(control, TBM_SETPOS, TRUE, Id(argv[4]));
        SendMessageA(window, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, Id(argv[4])), LPARAM(control));
    } else if (!std::strcmp(action, "select") && argc > 4) {
        char kind[32] = "";
        GetClassNameA(control, kind, int(sizeof kind));
        const bool listBox = !lstrcmpiA(kind, "ListBox");
        SendMessageA(control, listBox ? LB_SETCURSEL : CB_SETCURSEL, WPARAM(Id(argv[4])), 0);
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, listBox ? LBN_SELCHANGE : CBN_SELCHANGE), LPARAM(control));
    } else if (!std::strcmp(action, "settext") && argc > 4) {
        SetDlgItemTextA(window, id, argv[4]);
    } else if (!std::strcmp(action, "text")) {
        char text[4096] = "";
        GetDlgItemTextA(window, id, text, int(sizeof text));
        std::printf("%s\n", text);
    } else {
        return 2;
    }
    return 0;
}
