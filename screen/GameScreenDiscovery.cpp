// Which window shows the game: the locked one, or else the frontmost ordinary
// application window. Any large, visible, titled top-level window qualifies
// unless it is a shell, tool or utility window known not to be the game.

#include "screen/GameScreen.h"

#include "screen/ReaderState.h"

#include <cctype>

namespace {

// Class names (substrings, case-sensitive) of windows that are never the game.
const char* const kExcludedClasses[] = {
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770", // every standard dialog box, our own main dialog among them
    "libBRDlg", // the support library's bug-report dialog
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "YahooKestrelMain",
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};
const char kExcludedTitle[] = "Microsoft Store";

constexpr size_t kTitleBufferChars = 250;
constexpr size_t kClassBufferChars = 100;
constexpr int32_t kMinimumWidth = 450;  // exclusive: 451 is the narrowest accepted
constexpr int32_t kMinimumHeight = 400; // exclusive

bool Contains(const std::string& text, const std::string& part, bool caseSensitive)
{
    if (caseSensitive)
        return text.find(part) != std::string::npos;
    auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    if (part.size() > text.size())
        return false;
    for (size_t start = 0; start + part.size() <= text.size(); ++start) {
        size_t i = 0;
        while (i < part.size() && lower(text[start + i]) == lower(part[i]))
            ++i;
        if (i == part.size())
            return true;
    }
    return false;
}

bool IsExcluded(const std::string& className, const std::string& title)
{
    for (const char* excluded : kExcludedClasses) {
        if (className.find(excluded) != std::string::npos)
            return true;
    }
    return title.find(kExcludedTitle) != std::string::npos;
}

// The top-level window a window belongs to: follow the parents until there
// is none or the next one is the desktop.
WindowHandle TopLevelAncestor(Platform& platform, WindowHandle window)
{
    const WindowHandle desktop = platform.DesktopWindow();
    while (window != 0) {
        WindowHandle parent = platform.ParentOf(window);
        if (parent == 0 || parent == desktop)
            break;
        window = parent;
    }
    return window;
}

} // namespace

std::vector<WindowHandle> EnumerateCandidateWindows()
{
    Platform& platform = CurrentPlatform();
    std::vector<WindowHandle> candidates;
    for (WindowHandle window : platform.TopLevelWindows()) {
        if (!platform.IsWindowVisible(window) || (platform.WindowStyle(window) & kStyleMinimised))
            continue;
        std::string title = platform.TitleOf(window, kTitleBufferChars);
        if (title.empty())
            continue;
        if (IsExcluded(platform.ClassNameOf(window, kClassBufferChars), title))
            continue;
        WindowRect rect;
        platform.WindowRectOf(window, rect);
        if (rect.Width() > kMinimumWidth && rect.Height() > kMinimumHeight)
            candidates.push_back(window);
    }
    return candidates;
}

WindowHandle FindDescendant(WindowHandle parent, const std::vector<std::string>& required,
                            const std::vector<std::string>& excluded, bool byTitle, bool caseSensitive)
{
    Platform& platform = CurrentPlatform();
    for (WindowHandle window : platform.DescendantWindows(parent)) {
        std::string text = byTitle ? platform.TitleOf(window, 0) : platform.ClassNameOf(window, 0);
        if (text.empty())
            continue;
        bool matches = true;
        for (const std::string& part : required)
            matches = matches && Contains(text, part, caseSensitive);
        for (const std::string& part : excluded)
            matches = matches && !Contains(text, part, caseSensitive);
        if (matches)
            return window;
    }
    return 0;
}

WindowHandle FindDescendant(WindowHandle parent, const std::string& text, bool byTitle)
{
    return FindDescendant(parent, {text}, {}, byTitle, false);
}

bool GameScreen::ChooseGameWindow()
{
    Platform& platform = CurrentPlatform();
    const WindowHandle desktop = platform.DesktopWindow();
    m_window = 0;

    const WindowHandle locked = readerState.lockedWindow;
    if (locked != 0 && platform.IsWindow(locked) && platform.IsWindowVisible(locked) && !platform.IsMinimised(locked) &&
        locked != desktop) {
        m_window = locked;
        return true;
    }

    for (WindowHandle candidate : EnumerateCandidateWindows()) {
        if (candidate != m_ownWindow && candidate != desktop) {
            m_window = candidate;
            break;
        }
    }
    if (m_window == 0)
        return false;

    const bool originKnown = m_origin.x != 0 || m_origin.y != 0;
    // Lock the window only when the game's anchor point is really visible in
    // it, not covered by another application's window. The origin belongs to
    // the window of the previous pass: a window that has come to the front
    // since then has never shown the game and is not locked (the pass below
    // fails and the search starts again in it).
    if (originKnown && readerState.lockedWindow == 0 && m_window == readerState.prevWindow) {
        WindowRect rect;
        platform.WindowRectOf(m_window, rect);
        ScreenPoint anchor{rect.left + m_origin.x, rect.top + m_origin.y};
        if (TopLevelAncestor(platform, platform.WindowFromPoint(anchor)) == m_window)
            readerState.lockedWindow = m_window;
    }
    if (originKnown && readerState.lockedWindow != m_window) {
        readerState.lockedWindow = 0;
        m_window = 0;
        return false;
    }
    return true;
}

bool GameScreen::IsGameWindowForeground() const
{
    return IsGameAreaKnown() && CurrentPlatform().ForegroundWindow() == m_window;
}

bool GameScreen::ActivateGameWindow()
{
    return CurrentPlatform().SetForegroundWindow(m_window);
}
