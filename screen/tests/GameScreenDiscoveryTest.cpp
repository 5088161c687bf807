// Which window the reader takes for the game, before the game area is known.
// The lock by the anchor point is tested with real game pages in the locate tests.

#include "screen/tests/GameScreenFixture.h"

#include <algorithm>

namespace {

bool IsCandidate(WindowHandle window)
{
    std::vector<WindowHandle> candidates = EnumerateCandidateWindows();
    return std::find(candidates.begin(), candidates.end(), window) != candidates.end();
}

struct EligibilityCase {
    const char* what;
    const char* className;
    const char* title;
    int32_t width;
    int32_t height;
    bool eligible;
};

const EligibilityCase kEligibility[] = {
    {"smallest accepted size", "AppWindowClass", "An app", 451, 401, true},
    {"exactly 450 wide", "AppWindowClass", "An app", 450, 600, false},
    {"exactly 400 high", "AppWindowClass", "An app", 800, 400, false},
    {"untitled", "AppWindowClass", "", 800, 600, false},
    {"excluded class inside a longer name", "MyButtonHost", "An app", 800, 600, false},
    {"excluded class only in lower case", "mybuttonhost", "An app", 800, 600, true},
    {"store title with more words", "AppWindowClass", "Microsoft Store - Games", 800, 600, false},
    {"store title in lower case", "AppWindowClass", "microsoft store", 800, 600, true},
    {"dialog box", "#32770", "Options", 800, 600, false},
    {"browser", "Chrome_WidgetWin_1", "Game - Browser", 1024, 768, true},
};

// Every class name that is known not to be the game.
const char* const kExcludedClasses[] = {
    "ThumbnailClass", "Button", "Shell_TrayWnd", "Progman", "SysListView32", "SHELLDLL_DefView", "SysHeader",
    "CabinetWClass", "Desktop User Picture", "DV2ControlHost", "SideBar", "tooltips_class", "WorkerW",
    "Internet Explorer_Hidden", "ComboLBox", "ThumbnailStackClass", "#32770", "libBRDlg", "TCallMonitorForm",
    "HwndWrapper", "WindowsForms", "ACMON", "YahooKestrelMain", "ROCKETDOCK", "wndclass NumLock OSD",
    "BasicWindow", "TStarForm", "RfFloatingBar", "TForm1", "Afx:0000000000400000:0", "CompatWindowDesktop",
    "StartMenuSearchPane", "MagnifierWindow", "SymHTMLDialog", "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass", "OSKMainClass", "CisMainWizard", "OtakuSoftware", "Qt5QWindow",
};

} // namespace

TEST_F(ReaderTest, EligibilityRules)
{
    for (const EligibilityCase& c : kEligibility) {
        WindowHandle w = desktop.AddWindow(c.className, c.title, WindowRect{10, 10, 10 + c.width, 10 + c.height});
        EXPECT_EQ(IsCandidate(w), c.eligible) << c.what;
        desktop.DestroyWindow(w);
    }
}

TEST_F(ReaderTest, EveryExcludedClassIsRejectedEvenInsideALongerName)
{
    for (const char* excluded : kExcludedClasses) {
        WindowHandle w = AddAppWindow(std::string("x") + excluded + "y");
        EXPECT_FALSE(IsCandidate(w)) << excluded;
        desktop.DestroyWindow(w);
    }
}

TEST_F(ReaderTest, HiddenAndMinimisedWindowsAreNotCandidates)
{
    WindowHandle hidden = AddAppWindow();
    desktop.SetVisible(hidden, false);
    WindowHandle minimised = AddAppWindow();
    desktop.SetMinimised(minimised, true);
    WindowHandle shown = AddAppWindow();
    EXPECT_EQ(EnumerateCandidateWindows(), std::vector<WindowHandle>{shown});
}

TEST_F(ReaderTest, CandidatesComeFrontToBack)
{
    WindowHandle back = AddAppWindow();
    WindowHandle front = AddAppWindow();
    EXPECT_EQ(EnumerateCandidateWindows(), (std::vector<WindowHandle>{front, back}));
}

TEST_F(ReaderTest, TheFrontmostEligibleWindowIsChosenUntilTheGameIsKnown)
{
    WindowHandle first = AddAppWindow();
    AddAppWindow("tooltips_class32", "tip"); // in front, but never the game
    ASSERT_TRUE(screen->ChooseGameWindow());
    EXPECT_EQ(screen->Window(), first);
    EXPECT_TRUE(screen->HasGameWindow());

    WindowHandle second = AddAppWindow();
    ASSERT_TRUE(screen->ChooseGameWindow());
    EXPECT_EQ(screen->Window(), second);

    desktop.BringToFront(first);
    ASSERT_TRUE(screen->ChooseGameWindow());
    EXPECT_EQ(screen->Window(), first);
    EXPECT_EQ(readerState.lockedWindow, 0u);
}

TEST_F(ReaderTest, TheMainDialogIsNeverChosen)
{
    WindowHandle game = AddAppWindow();
    screen->SetOwnWindow(AddAppWindow("KeelmateMain", "Keelmate"));
    ASSERT_TRUE(screen->ChooseGameWindow());
    EXPECT_EQ(screen->Window(), game);

    desktop.DestroyWindow(game);
    EXPECT_FALSE(screen->ChooseGameWindow());
    EXPECT_FALSE(screen->HasGameWindow());
}

TEST_F(ReaderTest, NoEligibleWindowChoosesNothing)
{
    AddAppWindow("AppWindowClass", "small", WindowRect{0, 0, 300, 300});
    EXPECT_FALSE(screen->ChooseGameWindow());
    EXPECT_EQ(screen->Window(), 0u);
}

TEST_F(ReaderTest, FindDescendantSearchesDepthFirstWithoutRegardToCase)
{
    WindowHandle top = AddAppWindow("Chrome_WidgetWin_1", "Game - Browser");
    // The newest child comes first among its siblings: tabs, then later.
    WindowHandle later = desktop.AddChild(top, "chrome_renderwidgethosthwnd", "Microsoft Edge", WindowRect{});
    WindowHandle tabs = desktop.AddChild(top, "TabStrip", "", WindowRect{});
    WindowHandle nested = desktop.AddChild(tabs, "Chrome_RenderWidgetHostHWND", "Inner", WindowRect{});

    EXPECT_EQ(FindDescendant(top, "Chrome_RenderWidgetHostHWND", false), nested);
    EXPECT_EQ(FindDescendant(top, "microsoft edge", true), later);
    EXPECT_EQ(FindDescendant(top, "NoSuchClass", false), 0u);
    EXPECT_EQ(FindDescendant(nested, "Chrome", false), 0u); // a window is not its own descendant
}

TEST_F(ReaderTest, FindDescendantGeneralForm)
{
    WindowHandle top = AddAppWindow();
    WindowHandle a = desktop.AddChild(top, "PaneHost", "Left Pane", WindowRect{});
    WindowHandle b = desktop.AddChild(top, "PaneHost", "Right pane", WindowRect{});
    desktop.AddChild(top, "Untitled", "", WindowRect{});

    struct Case {
        std::vector<std::string> required, excluded;
        bool caseSensitive;
        WindowHandle expected;
    };
    const Case cases[] = {
        {{"pane"}, {}, false, b},                 // first in depth-first order
        {{"Pane", "Left"}, {}, true, a},          // every required text
        {{"pane"}, {"right"}, false, a},          // no excluded text
        {{"pane"}, {}, true, b},                  // "Right pane" has it in lower case
        {{"PANE"}, {}, true, 0},
        {{}, {"pane"}, false, 0},                 // an empty title is skipped, not matched
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindDescendant(top, c.required, c.excluded, true, c.caseSensitive), c.expected);
}

TEST_F(ReaderTest, ActivateBringsTheGameWindowToTheFront)
{
    WindowHandle game = AddAppWindow();
    WindowHandle other = AddAppWindow();
    desktop.SetForeground(other);
    desktop.BringToFront(game);
    ASSERT_TRUE(screen->ChooseGameWindow());
    ASSERT_EQ(screen->Window(), game);
    EXPECT_TRUE(screen->ActivateGameWindow());
    EXPECT_EQ(desktop.ForegroundWindow(), game);
    // In front, but the game area is not known yet.
    EXPECT_FALSE(screen->IsGameWindowForeground());
}
