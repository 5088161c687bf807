// The locate pass on game pages drawn by the scene renderer: finding each
// screen kind, confirming it, reacting to moves and resizes, locking the
// window, and preparing the browser (zoom reset, page size).

#include "screen/tests/GameScreenFixture.h"

#include "game/TemplateIds.h"
#include "image/BmpFileReader.h"
#include "pixels/TemplateStore.h"
#include "pixels/WindowCapture.h"
#include "resources/BitmapFolder.h"

namespace {

// How many alternative anchor pictures each kind has.
int AnchorVariants(int kind)
{
    switch (kind) {
    case 3: return 2;
    case 4: case 5: case 7: return 3;
    default: return 1;
    }
}

// The lowest and highest origins that keep the kind on its page. The rule
// bounds x and y separately, so lines through the default origin find them.
void OriginRange(int kind, int& minX, int& minY, int& maxX, int& maxY)
{
    int x0, y0;
    sim::DefaultOrigin(kind, x0, y0);
    minX = minY = 1 << 20;
    maxX = maxY = -1;
    for (int x = 0; x < sim::kPageWidth; ++x)
        if (sim::OriginFitsPage(kind, x, y0)) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
    for (int y = 0; y < sim::kPageHeight; ++y)
        if (sim::OriginFitsPage(kind, x0, y)) {
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
}

std::vector<uint16_t> KeysSent(const SimDesktop& desktop)
{
    std::vector<uint16_t> keys;
    for (const InputRecord& r : desktop.RecordedInput())
        if (r.type == InputRecord::Keyboard)
            keys.push_back(uint16_t(r.keyboard.vk | ((r.keyboard.flags & kKeyUp) ? 0x100 : 0)));
    return keys;
}

const std::vector<uint16_t> kZoomResetKeys = {0x11, 0x30, 0x130, 0x111};

} // namespace

// Each kind, each of its anchor pictures, with the anchor near every corner
// of a large window and right on its centre lines: found from a cold start
// within six passes, at the drawn origin.
TEST_F(GameTest, EveryKindIsFoundFromAColdStartWithinSixPasses)
{
    const WindowRect big{0, 0, 1200, 900};
    for (int kind = 1; kind <= 7; ++kind) {
        int minX, minY, maxX, maxY;
        OriginRange(kind, minX, minY, maxX, maxY);
        ASSERT_LE(minX, maxX) << "kind " << kind;

        struct Placement {
            int variant, pageLeft, pageTop, originX, originY;
        };
        // The page in each corner of the window, its anchor as far out as the
        // kind allows, then the anchor's centre on both centre lines, where
        // only the middle bands hold it whole.
        std::vector<Placement> placements = {
            {0, 8, 80, minX, minY},
            {0, 8, 292, minX, maxY},
            {0, 344, 80, maxX, minY},
            {0, 344, 292, maxX, maxY},
        };
        const int midX = std::clamp(600 - 8, minX, maxX), midY = std::clamp(450 - 80, minY, maxY);
        placements.push_back({0, 600 - midX, 450 - midY, midX, midY});
        // Every other picture of the anchor once.
        for (int variant = 1; variant < AnchorVariants(kind); ++variant)
            placements.push_back({variant, 344, 292, maxX, maxY});

        for (const Placement& p : placements) {
            StartOver();
            sim::GameSituation s = sim::DefaultSituation(kind);
            s.anchorVariant = p.variant;
            s.originX = p.originX;
            s.originY = p.originY;
            Layout l;
            l.rect = big;
            l.pageLeft = p.pageLeft;
            l.pageTop = p.pageTop;
            OpenGame(s, l);

            const std::string where = "kind " + std::to_string(kind) + " variant " + std::to_string(p.variant) +
                                      " at " + std::to_string(ExpectedOrigin().x) + "," +
                                      std::to_string(ExpectedOrigin().y);
            ASSERT_NE(PassesToFind(6), 0) << where;
            EXPECT_EQ(readerState.screenKind, kind) << where;
            EXPECT_EQ(screen->Origin(), ExpectedOrigin()) << where;
            EXPECT_TRUE(screen->IsGameAreaKnown());
        }
    }
}

TEST_F(GameTest, NothingIsFoundOnAnEmptyWindow)
{
    AddAppWindow();
    for (int pass = 0; pass < 7; ++pass)
        EXPECT_FALSE(screen->LocateGameArea());
    EXPECT_EQ(readerState.screenKind, 0);
    EXPECT_FALSE(screen->IsGameAreaKnown());
    // The passes went round the six regions.
    EXPECT_EQ(readerState.regionTurn, 1);
}

TEST_F(GameTest, OnceFoundOnlyTheBoxAroundTheAnchorIsSearched)
{
    OpenGame(sim::DefaultSituation(4));
    ASSERT_NE(PassesToFind(6), 0);
    const Point origin = screen->Origin();

    ASSERT_TRUE(screen->LocateGameArea());
    EXPECT_EQ(readerState.regionTurn, 7);
    EXPECT_EQ(screen->Origin(), origin);
    EXPECT_TRUE(readerState.areaFound);

    // Moved a little within the page: still inside the box.
    sim::GameSituation s = situation;
    s.originX += 10;
    s.originY -= 8;
    Show(s);
    ASSERT_TRUE(screen->LocateGameArea());
    EXPECT_EQ(screen->Origin(), ExpectedOrigin());

    // Moved out of the box: not found although it is on screen->
    s.originX += 40;
    Show(s);
    EXPECT_FALSE(screen->LocateGameArea());
    EXPECT_FALSE(readerState.areaFound);
    EXPECT_FALSE(screen->IsGameAreaKnown());
}

TEST_F(GameTest, AMoveKeepsTheAreaAndAResizeStartsTheSearchAgain)
{
    OpenGame(sim::DefaultSituation(4));
    ASSERT_NE(PassesToFind(6), 0);

    WindowRect moved = layout.rect;
    moved.left += 37;
    moved.right += 37;
    moved.top += 11;
    moved.bottom += 11;
    desktop.SetRect(game, moved);
    ASSERT_TRUE(screen->LocateGameArea());
    EXPECT_TRUE(readerState.areaFound);
    EXPECT_EQ(readerState.regionTurn, 7);

    // One pixel wider: the quarters are searched again from the first.
    WindowRect wider = moved;
    wider.right += 1;
    desktop.SetRect(game, wider);
    screen->LocateGameArea();
    EXPECT_EQ(readerState.regionTurn, 1);
    // The board's anchor lies in the top-left quarter, so that pass found it again.
    EXPECT_TRUE(readerState.areaFound);
}

TEST_F(GameTest, TheGameOverAnchorRemembersWhetherItLayInTheLeftThird)
{
    struct Case {
        int32_t anchorX;
        bool leftThird;
    };
    for (const Case c : {Case{100, true}, Case{200, false}}) {
        StartOver();
        sim::GameSituation s = sim::DefaultSituation(5);
        Layout l;
        l.rect = WindowRect{300, 100, 300 + 600, 100 + 688};
        l.pageLeft = 8;
        s.originX = c.anchorX - l.pageLeft;
        ASSERT_TRUE(sim::OriginFitsPage(5, s.originX, s.originY));
        OpenGame(s, l);
        ASSERT_NE(PassesToFind(6), 0);
        ASSERT_EQ(readerState.screenKind, 5);
        ASSERT_EQ(screen->Origin().x, c.anchorX);
        EXPECT_EQ(readerState.anchorLeftThird, c.leftThird) << c.anchorX;
    }
}

// The Play Again picture counts only with at least 50 dark pixels in the text
// box to its right and at least 10 orange ones in the edge above or below it.
TEST_F(GameTest, TheGameOverAnchorNeedsItsTextBoxAndOrangeEdge)
{
    struct Case {
        int dark;
        bool darkIsBlack;
        int orangeBelow;
        int orangeAbove;
        bool gameOver;
    };
    const Case cases[] = {
        {50, false, 10, 0, true}, {49, false, 10, 0, false}, {50, true, 10, 0, true}, {49, true, 10, 0, false},
        {50, false, 9, 0, false}, {50, false, 0, 10, true},  {50, false, 9, 9, false},
    };
    for (const Case& c : cases) {
        StartOver();
        sim::GameSituation s = sim::DefaultSituation(5);
        OpenGame(s);

        // Repaint the surroundings of the anchor on the page with a neutral
        // colour, then put back exactly the pixels the case asks for.
        const int ax = s.originX, ay = s.originY;
        auto fill = [&](int l, int t, int r, int b, uint32_t colour, int count) {
            int n = 0;
            for (int y = t; y <= b; ++y)
                for (int x = l; x <= r; ++x)
                    page.SetPixelAt(x, page.Height() - 1 - y, n++ < count ? colour : RgbColour(90, 110, 140));
        };
        fill(ax + 35, ay - 8, ax + 140, ay + 10, c.darkIsBlack ? RgbColour(0, 0, 0) : RgbColour(33, 33, 33), c.dark);
        fill(ax + 20, ay + 12, ax + 30, ay + 28, RgbColour(255, 150, 0), c.orangeBelow);
        fill(ax + 20, ay - 23, ax + 30, ay - 7, RgbColour(255, 150, 0), c.orangeAbove);
        desktop.Paint(pageWindow, page);

        const bool found = PassesToFind(6) != 0 && readerState.screenKind == 5;
        EXPECT_EQ(found, c.gameOver) << "dark " << c.dark << " below " << c.orangeBelow << " above "
                                     << c.orangeAbove;
    }
}

TEST_F(GameTest, APlainYellowButtonIsNotTheGameOverScreen)
{
    for (int which = 0; which < 2; ++which) {
        StartOver();
        sim::GameSituation s = sim::DefaultSituation(5);
        (which == 0 ? s.playAgainLabel : s.playAgainRim) = false;
        OpenGame(s);
        EXPECT_EQ(PassesToFind(6), 0) << which;
        EXPECT_NE(readerState.screenKind, 5);
    }
}

TEST_F(GameTest, AHeldButtonLeavesThePassUndone)
{
    OpenGame(sim::DefaultSituation(4));
    ASSERT_NE(PassesToFind(6), 0);
    const int turn = readerState.regionTurn;

    desktop.SetPhysicalButton(0, true);
    desktop.DestroyWindow(game); // would fail the pass if it ran
    EXPECT_TRUE(screen->LocateGameArea());
    EXPECT_EQ(readerState.screenKind, 0);
    EXPECT_EQ(readerState.regionTurn, turn);

    // Swapped buttons: the right one is the primary button.
    desktop.SetPhysicalButton(0, false);
    desktop.SetButtonsSwapped(true);
    desktop.SetPhysicalButton(1, true);
    EXPECT_TRUE(screen->LocateGameArea());
    desktop.SetPhysicalButton(1, false);
    EXPECT_FALSE(screen->LocateGameArea());
    EXPECT_FALSE(readerState.areaFound);
}

// ---- the lock ----

TEST_F(GameTest, TheWindowIsLockedOnceItsAnchorIsVisible)
{
    OpenGame(sim::DefaultSituation(4));
    ASSERT_NE(PassesToFind(6), 0);
    EXPECT_EQ(readerState.lockedWindow, 0u);
    ASSERT_TRUE(screen->LocateGameArea());
    EXPECT_EQ(readerState.lockedWindow, game);

    // Locked: read even with an eligible window in front of it.
    WindowHandle cover = AddAppWindow("AppWindowClass", "In front", layout.rect);
    desktop.SetForeground(cover);
    // The window's own copy shows the game under the cover; the screen does not.
    EXPECT_TRUE(screen->LocateGameArea());
    EXPECT_EQ(screen->Window(), game);
    desktop.SetWindowCopyAvailable(WindowCopy::OwnContext, false);
    desktop.SetWindowCopyAvailable(WindowCopy::Print, false);
    EXPECT_FALSE(screen->LocateGameArea());
    EXPECT_EQ(screen->Window(), game);
    EXPECT_EQ(readerState.lockedWindow, game);

    desktop.DestroyWindow(cover);
    EXPECT_NE(PassesToFind(6), 0);
    EXPECT_EQ(screen->Window(), game);
}

TEST_F(GameTest, ACoveredAnchorPreventsTheLock)
{
    OpenGame(sim::DefaultSituation(4));
    ASSERT_NE(PassesToFind(6), 0);

    // A small tool window (never a candidate itself) over the anchor point.
    const Point origin = screen->Origin();
    const int32_t x = layout.rect.left + origin.x, y = layout.rect.top + origin.y;
    desktop.AddWindow("ToolPalette", "Tools", WindowRect{x - 50, y - 50, x + 150, y + 150});

    EXPECT_FALSE(screen->LocateGameArea());
    EXPECT_EQ(readerState.lockedWindow, 0u);
    EXPECT_FALSE(screen->HasGameWindow());
    EXPECT_FALSE(screen->IsGameAreaKnown());
}

// The game was seen in one window; another one comes to the front before the
// next pass. That window never showed the game and must not be locked, or the
// reader would keep reading it after the user has gone back to the game.
TEST_F(GameTest, AWindowThatNeverShowedTheGameIsNotLocked)
{
    OpenGame(sim::DefaultSituation(4));
    ASSERT_NE(PassesToFind(6), 0);
    ASSERT_EQ(readerState.lockedWindow, 0u);

    WindowHandle other = AddAppWindow("AppWindowClass", "Editor", WindowRect{0, 0, 1400, 1000});
    desktop.SetForeground(other);
    EXPECT_FALSE(screen->LocateGameArea());
    EXPECT_EQ(readerState.lockedWindow, 0u);
    EXPECT_FALSE(screen->IsGameAreaKnown());

    // Back to the game: it is found and locked again.
    desktop.BringToFront(game);
    desktop.SetForeground(game);
    ASSERT_NE(PassesToFind(6), 0);
    EXPECT_EQ(screen->Window(), game);
    ASSERT_TRUE(screen->LocateGameArea());
    EXPECT_EQ(readerState.lockedWindow, game);
}

TEST_F(GameTest, TheLockIsDroppedWhenTheWindowGoesAway)
{
    enum class Gone { Closed, Hidden, Minimised };
    for (Gone gone : {Gone::Closed, Gone::Hidden, Gone::Minimised}) {
        StartOver();
        WindowHandle other = AddAppWindow("AppWindowClass", "Other", WindowRect{0, 0, 700, 500});
        OpenGame(sim::DefaultSituation(4));
        ASSERT_NE(PassesToFind(6), 0);
        ASSERT_TRUE(screen->LocateGameArea());
        ASSERT_EQ(readerState.lockedWindow, game);

        if (gone == Gone::Closed)
            desktop.DestroyWindow(game);
        else if (gone == Gone::Hidden)
            desktop.SetVisible(game, false);
        else
            desktop.SetMinimised(game, true);

        // One failing pass drops the lock and the origin ...
        EXPECT_FALSE(screen->LocateGameArea()) << int(gone);
        EXPECT_EQ(readerState.lockedWindow, 0u);
        EXPECT_FALSE(screen->IsGameAreaKnown());
        // ... and the next one starts afresh with the frontmost eligible window.
        EXPECT_FALSE(screen->LocateGameArea());
        EXPECT_EQ(screen->Window(), other) << int(gone);
        desktop.DestroyWindow(other);
    }
}

// ---- window preparation ----

TEST_F(GameTest, TheZoomIsResetOnceInFrontAfterThreeSeconds)
{
    // The three seconds run across the wrap of the tick counter.
    desktop.SetTickCount(0xFFFFFFFFu - 1000);
    OpenGame(sim::DefaultSituation(4));
    // Too small to be taken for the game, but it can be in front.
    WindowHandle other = AddAppWindow("AppWindowClass", "Other", WindowRect{0, 0, 400, 300});

    screen->LocateGameArea(); // takes up the game window, which is in front
    ASSERT_EQ(screen->Window(), game);
    EXPECT_TRUE(readerState.zoomResetPending);
    EXPECT_TRUE(KeysSent(desktop).empty());
    desktop.AdvanceClock(2999);
    screen->LocateGameArea(); // in front, one millisecond early
    EXPECT_TRUE(KeysSent(desktop).empty());

    desktop.SetForeground(other);
    desktop.AdvanceClock(1);
    screen->LocateGameArea(); // due, but not in front
    EXPECT_TRUE(KeysSent(desktop).empty());
    EXPECT_TRUE(readerState.zoomResetPending);

    desktop.SetForeground(game);
    screen->LocateGameArea();
    EXPECT_EQ(KeysSent(desktop), kZoomResetKeys);
    EXPECT_FALSE(readerState.zoomResetPending);

    desktop.AdvanceClock(10000);
    screen->LocateGameArea();
    screen->LocateGameArea();
    EXPECT_EQ(KeysSent(desktop).size(), 4u);
}

TEST_F(GameTest, TheZoomResetIsSentToBrowsersOnly)
{
    struct Case {
        const char* className;
        const char* childTitle;
        bool sent;
    };
    const Case cases[] = {
        {"IEFrame", "", true},
        {"Chrome_WidgetWin_1", "", true},
        {"MozillaWindowClass", "", true},
        {"ApplicationFrameWindow", "Game - Microsoft Edge", true},
        {"ApplicationFrameWindow", "Mail", false},
        {"chrome_widgetwin_1", "", false},
        {"SomeEditor", "", false},
    };
    for (const Case& c : cases) {
        Restart();
        desktop.ClearRecordedInput();
        WindowHandle w = AddAppWindow(c.className, "Window", WindowRect{0, 0, 900, 700});
        desktop.AddChild(w, "Pane", c.childTitle, WindowRect{0, 0, 10, 10});
        desktop.SetForeground(w);
        screen->LocateGameArea();
        desktop.AdvanceClock(3000);
        screen->LocateGameArea();
        EXPECT_EQ(KeysSent(desktop).size(), c.sent ? 4u : 0u) << c.className << " / " << c.childTitle;
        EXPECT_FALSE(readerState.zoomResetPending);
        desktop.DestroyWindow(w);
    }
}

TEST_F(GameTest, ANewlyTakenUpWindowWaitsForAZoomResetOfItsOwn)
{
    WindowHandle first = AddAppWindow("MozillaWindowClass", "First", WindowRect{0, 0, 900, 700});
    desktop.SetForeground(first);
    screen->LocateGameArea();
    desktop.AdvanceClock(3000);
    screen->LocateGameArea();
    ASSERT_EQ(KeysSent(desktop).size(), 4u);

    WindowHandle second = AddAppWindow("MozillaWindowClass", "Second", WindowRect{0, 0, 900, 700});
    desktop.SetForeground(second);
    screen->LocateGameArea();
    EXPECT_TRUE(readerState.zoomResetPending);
    EXPECT_EQ(readerState.windowChangeTick, desktop.TickCount());
    desktop.AdvanceClock(3000);
    screen->LocateGameArea();
    EXPECT_EQ(KeysSent(desktop).size(), 8u);
}

// The page area of a Chromium window is brought to 848 x 600: a wrong height
// first (with the width 5 pixels too large), then the width.
TEST_F(GameTest, ThePageSizeIsCorrectedByResizingTheBrowser)
{
    struct Case {
        int32_t pageWidth, pageHeight;
        int32_t firstDw, firstDh;  // window size change of the first correction
        int32_t secondDw, secondDh; // and of the next one
    };
    const Case cases[] = {
        {848, 600, 0, 0, 0, 0},
        {848, 590, 5, 10, -5, 0},
        {850, 600, -2, 0, 0, 0},
        {840, 610, 13, -10, -5, 0},
    };
    for (const Case& c : cases) {
        StartOver();
        Layout l;
        l.pageWidth = c.pageWidth;
        l.pageHeight = c.pageHeight;
        OpenGame(sim::DefaultSituation(4), l);
        desktop.SetForeground(0); // keep the zoom reset out of the way
        // The browser keeps its bars and frame: the page takes the size change.
        desktop.OnResize(game, [this](WindowHandle, const WindowRect& r) {
            WindowRect p;
            desktop.WindowRectOf(pageWindow, p);
            p.right = p.left + (r.Width() - (layout.rect.Width() - layout.pageWidth));
            p.bottom = p.top + (r.Height() - (layout.rect.Height() - layout.pageHeight));
            desktop.SetRect(pageWindow, p);
        });

        screen->LocateGameArea(); // sees the home button
        ASSERT_TRUE(readerState.homeButtonSeen) << c.pageWidth << "x" << c.pageHeight;
        WindowRect before;
        desktop.WindowRectOf(game, before);
        screen->LocateGameArea();
        WindowRect after;
        desktop.WindowRectOf(game, after);
        EXPECT_EQ(after.Width() - before.Width(), c.firstDw) << c.pageWidth << "x" << c.pageHeight;
        EXPECT_EQ(after.Height() - before.Height(), c.firstDh) << c.pageWidth << "x" << c.pageHeight;
        EXPECT_EQ(after.left, before.left);
        EXPECT_EQ(after.top, before.top);

        screen->LocateGameArea();
        WindowRect last;
        desktop.WindowRectOf(game, last);
        EXPECT_EQ(last.Width() - after.Width(), c.secondDw) << c.pageWidth << "x" << c.pageHeight;
        EXPECT_EQ(last.Height() - after.Height(), c.secondDh) << c.pageWidth << "x" << c.pageHeight;
    }
}

TEST_F(GameTest, NoPageSizeCorrectionWithoutTheHomeButtonOrForOtherBrowsers)
{
    struct Case {
        const char* className;
        bool homeButton;
    };
    for (const Case c : {Case{"Chrome_WidgetWin_1", false}, Case{"MozillaWindowClass", true}}) {
        StartOver();
        Layout l;
        l.className = c.className;
        l.pageHeight = 590;
        if (!c.homeButton)
            l.rect.right += 200; // the home button is then far from the window's right edge
        OpenGame(sim::DefaultSituation(4), l);
        desktop.SetForeground(0);
        for (int pass = 0; pass < 3; ++pass)
            screen->LocateGameArea();
        WindowRect now;
        desktop.WindowRectOf(game, now);
        EXPECT_EQ(now, l.rect) << c.className;
    }
}

// The home button seen in the game's window says nothing about the next
// window taken up: closing or minimising the game must not resize another
// browser window of the user's.
TEST_F(GameTest, TheHomeButtonOfAnotherWindowResizesNothing)
{
    for (bool closed : {true, false}) {
        StartOver();
        const WindowRect mailRect{50, 50, 1250, 950};
        WindowHandle mail = desktop.AddWindow("Chrome_WidgetWin_1", "Mail - Browser", mailRect);
        desktop.AddChild(mail, "Chrome_RenderWidgetHostHWND", "", WindowRect{58, 130, 1242, 942});
        OpenGame(sim::DefaultSituation(4));
        ASSERT_NE(PassesToFind(6), 0);
        ASSERT_TRUE(screen->LocateGameArea());
        ASSERT_TRUE(readerState.homeButtonSeen);

        if (closed)
            desktop.DestroyWindow(game);
        else
            desktop.SetMinimised(game, true);
        for (int pass = 0; pass < 3; ++pass)
            screen->LocateGameArea();
        EXPECT_EQ(screen->Window(), mail) << (closed ? "closed" : "minimised");
        WindowRect now;
        desktop.WindowRectOf(mail, now);
        EXPECT_EQ(now, mailRect) << (closed ? "closed" : "minimised");
        desktop.DestroyWindow(mail);
    }
}

// The app-frame browser has no render widget; its content window must end
// 520 pixels below the home button.
TEST_F(GameTest, TheAppFrameBrowserIsSizedFromTheHomeButton)
{
    Layout l;
    l.className = "ApplicationFrameWindow";
    l.pageClassName = "Windows.UI.Core.CoreWindow";
    OpenGame(sim::DefaultSituation(4), l);
    desktop.AddChild(game, "TitleBar", "Naval Battle - Microsoft Edge", WindowRect{200, 100, 300, 120});
    desktop.SetForeground(0);

    screen->LocateGameArea();
    ASSERT_TRUE(readerState.homeButtonSeen);
    screen->LocateGameArea();

    // The content starts at the page's top: it must reach 520 pixels below
    // the home button's centre.
    const sim::PageRect home = sim::HomeButtonRect();
    const Point drawn = InWindow(home.left + home.Width() / 2, home.top + home.Height() / 2);
    EXPECT_NEAR(readerState.homeButtonPoint.x, drawn.x, 2);
    EXPECT_NEAR(readerState.homeButtonPoint.y, drawn.y, 2);
    const int32_t wanted = readerState.homeButtonPoint.y - layout.pageTop + 520;
    WindowRect now;
    desktop.WindowRectOf(game, now);
    EXPECT_EQ(now.Height(), l.rect.Height() - sim::kPageHeight + wanted);
    EXPECT_EQ(now.Width(), l.rect.Width() + 5);
}

TEST_F(GameTest, ACaptureCoversTheWindowWithBothCornersIncluded)
{
    OpenGame(sim::DefaultSituation(4));
    ASSERT_TRUE(CaptureWindow(game, 0));
    EXPECT_EQ(windowCapture.Width(), layout.rect.Width() + 1);
    EXPECT_EQ(windowCapture.Height(), layout.rect.Height() + 1);

    // No way gives a copy.
    desktop.SetWindowCopyAvailable(WindowCopy::OwnContext, false);
    desktop.SetWindowCopyAvailable(WindowCopy::Print, false);
    desktop.FailGrabs(2);
    EXPECT_FALSE(CaptureWindow(game, 0));
    EXPECT_FALSE(windowCapture.IsValid());
    EXPECT_FALSE(screen->LocateGameArea());
}

TEST_F(GameTest, TemplatesCanComeFromThePlatformsBitmaps)
{
    OpenGame(sim::DefaultSituation(4));
    // The board's first anchor picture replaced by one that appears nowhere.
    CxImage nowhere;
    nowhere.Create(11, 11, 24);
    for (int32_t y = 0; y < 11; ++y)
        for (int32_t x = 0; x < 11; ++x)
            nowhere.SetPixelAt(x, y, RgbColour(uint8_t(x * 20), 255, uint8_t(y * 20)));
    desktop.AddBitmap(templates::kFleetPanelRed, nowhere);

    UsePlatformTemplates();
    const bool foundWithPlatformBitmaps = PassesToFind(6) != 0;
    SetTemplateSource(TemplateFolder(BitmapFolder()));
    EXPECT_FALSE(foundWithPlatformBitmaps);

    StartOver();
    OpenGame(sim::DefaultSituation(4));
    EXPECT_NE(PassesToFind(6), 0);
}

// Every element rectangle of the layout, typed from the game's layout table:
// offsets from the origin, edges inclusive; 12, 31 and 32 are never used.
TEST_F(GameTest, EveryElementRectangleLiesAtItsOffsetFromTheOrigin)
{
    const Rect offsets[kScreenStateLength] = {
        {553, 415, 663, 453},   {90, 117, 310, 209},    {312, -62, 385, -31},  {651, 337, 721, 373},
        {324, 261, 381, 289},   {407, 343, 490, 381},   {313, 247, 397, 286},  {-24, -21, 96, 24},
        {-53, -60, 227, 66},    {-233, 275, -117, 314}, {-233, 226, -116, 265}, {578, 38, 665, 68},
        {0, 0, 0, 0},           {4, 199, 26, 206},      {5, 266, 54, 273},     {6, 231, 43, 238},
        {79, 266, 114, 273},    {66, 233, 116, 240},    {47, 199, 116, 206},   {579, 152, 593, 166},
        {579, 152, 593, 166},   {570, 61, 584, 75},     {642, 46, 656, 60},    {642, 46, 654, 58},
        {615, 47, 627, 59},     {618, 47, 630, 59},     {604, 46, 618, 60},    {628, 47, 644, 59},
        {624, 45, 640, 61},     {598, 45, 616, 59},     {587, 46, 605, 60},    {0, 0, 0, 0},
        {0, 0, 0, 0},
    };
    OpenGame(sim::DefaultSituation(4));
    ASSERT_NE(PassesToFind(6), 0);
    const Point o = screen->Origin();
    ASSERT_EQ(o, ExpectedOrigin());
    for (int i = 0; i < kScreenStateLength; ++i) {
        const bool unused = i == 12 || i == 31 || i == 32;
        const Rect& d = offsets[i];
        const Rect expected = unused ? Rect{0, 10, 0, 10} : Rect{o.x + d.left, o.y + d.top, o.x + d.right, o.y + d.bottom};
        EXPECT_EQ(screen->ElementRect(i), expected) << "element " << i;
    }
}

// A pass that sends the zoom reset does nothing else to the window: the page
// size is corrected at the next pass.
TEST_F(GameTest, TheZoomResetAndThePageSizeCorrectionNeverShareAPass)
{
    Layout l;
    l.pageHeight = 590;
    OpenGame(sim::DefaultSituation(4), l); // in front
    screen->LocateGameArea();               // takes the window up, sees the home button
    ASSERT_TRUE(readerState.homeButtonSeen);
    ASSERT_TRUE(readerState.zoomResetPending);

    desktop.AdvanceClock(3000);
    screen->LocateGameArea();
    EXPECT_EQ(KeysSent(desktop), kZoomResetKeys);
    WindowRect now;
    desktop.WindowRectOf(game, now);
    EXPECT_EQ(now, l.rect) << "resized in the zoom reset's pass";

    screen->LocateGameArea();
    desktop.WindowRectOf(game, now);
    EXPECT_EQ(now.Height(), l.rect.Height() + 10);
    EXPECT_EQ(KeysSent(desktop).size(), 4u);
}

// The app-frame browser's branch: the content window's height is judged from
// the home button, its width must be 848; without the Edge pane nothing is
// resized.
TEST_F(GameTest, TheAppFrameBranchCorrectsHeightThenWidth)
{
    struct Case {
        const char* paneTitle;
        int32_t pageWidth;
        int32_t heightOffBy; // content height minus the wanted one
        int32_t dw, dh;      // expected change of the window's size
    };
    const Case cases[] = {
        {"Naval Battle - Microsoft Edge", 848, 0, 0, 0},
        {"Naval Battle - Microsoft Edge", 850, 0, -2, 0},
        {"Naval Battle - Microsoft Edge", 840, -7, 13, 7},
        {"Naval Battle - Microsoft Edge", 848, 4, 5, -4},
        {"Naval Battle - Another Browser", 840, -7, 0, 0},
    };
    const sim::PageRect home = sim::HomeButtonRect();
    for (const Case& c : cases) {
        StartOver();
        Layout l;
        l.className = "ApplicationFrameWindow";
        l.pageClassName = "Windows.UI.Core.CoreWindow";
        l.pageWidth = c.pageWidth;
        // The content must end 520 pixels below the home button's centre.
        l.pageHeight = home.top + home.Height() / 2 + 520 + c.heightOffBy;
        OpenGame(sim::DefaultSituation(4), l);
        desktop.AddChild(game, "TitleBar", c.paneTitle, WindowRect{l.rect.left, l.rect.top, l.rect.left + 100, l.rect.top + 20});
        desktop.SetForeground(0);

        screen->LocateGameArea();
        ASSERT_TRUE(readerState.homeButtonSeen) << c.pageWidth << " " << c.heightOffBy;
        ASSERT_EQ(readerState.homeButtonPoint.y, InWindow(0, home.top + home.Height() / 2).y);
        screen->LocateGameArea();
        WindowRect now;
        desktop.WindowRectOf(game, now);
        EXPECT_EQ(now.Width() - l.rect.Width(), c.dw) << c.paneTitle << " " << c.pageWidth << " " << c.heightOffBy;
        EXPECT_EQ(now.Height() - l.rect.Height(), c.dh) << c.paneTitle << " " << c.pageWidth << " " << c.heightOffBy;
    }
}

// The page widget closes between its search and the reading of its
// rectangle: no size can be computed from it, and none is set.
TEST_F(GameTest, APageWidgetThatVanishesResizesNothing)
{
    for (const char* pageClass : {"Chrome_RenderWidgetHostHWND", "Windows.UI.Core.CoreWindow"}) {
        StartOver();
        Layout l;
        l.pageHeight = 590;
        l.pageClassName = pageClass;
        if (std::string(pageClass) == "Windows.UI.Core.CoreWindow")
            l.className = "ApplicationFrameWindow";
        OpenGame(sim::DefaultSituation(4), l);
        desktop.AddChild(game, "TitleBar", "Naval Battle - Microsoft Edge",
                         WindowRect{l.rect.left, l.rect.top, l.rect.left + 100, l.rect.top + 20});
        desktop.SetForeground(0);
        screen->LocateGameArea();
        ASSERT_TRUE(readerState.homeButtonSeen) << pageClass;

        // Gone right after the descendants were listed and the page widget found.
        bool listed = false;
        desktop.OnCall([&](const std::string& operation) {
            if (operation == "DescendantWindows") {
                listed = true;
            } else if (listed && operation == "WindowRectOf" && pageWindow != 0) {
                desktop.DestroyWindow(pageWindow);
                pageWindow = 0;
            }
        });
        screen->LocateGameArea();
        desktop.OnCall(nullptr);
        ASSERT_EQ(pageWindow, WindowHandle(0)) << pageClass;
        WindowRect now;
        desktop.WindowRectOf(game, now);
        EXPECT_EQ(now, l.rect) << pageClass;
    }
}

// The program checks at start-up that every picture the reader looks for can
// be loaded; one that cannot is named then, and again when a search needs it.
TEST_F(GameTest, MissingTemplatesAreNamedNotSilentlyUnmatched)
{
    EXPECT_TRUE(MissingReaderTemplates().empty());
    const std::vector<int> ids = ReaderTemplateIds();
    for (int id : {988, 998, 997, 996, 994, 204, 182, 189, 157, 176, 179, 171, 173, 174, 213, 172, 175, 995, 205, 197,
                   198, 187, 188, 180, 181, 177, 178, 185, 186, 183, 184, 196, 199, 195, 194, 193, 192, 191, 190, 201,
                   200, 203, 206, 207, 208, 209, 210, 211, 212})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;

    // The program's resources lack the board's first anchor picture.
    UsePlatformTemplates();
    desktop.SetBitmapFolder(std::string());
    for (int id : ids) {
        CxImage picture;
        if (id != templates::kFleetPanelRed &&
            ReadBmpFile((std::string(BitmapFolder()) + "/" + std::to_string(id) + ".bmp").c_str(),
                                     picture))
            desktop.AddBitmap(id, picture);
    }
    EXPECT_EQ(MissingReaderTemplates(), std::vector<int>{templates::kFleetPanelRed});

    UsePlatformTemplates();
    OpenGame(sim::DefaultSituation(4));
    PassesToFind(6);
    const std::vector<int> failed = FailedTemplates();
    EXPECT_NE(std::find(failed.begin(), failed.end(), templates::kFleetPanelRed), failed.end());
}
