// The locate pass: choose and prepare the game window, capture it, find one
// anchor picture in one part of it, and from the anchor tell which game
// screen is shown and where the game area lies. The anchor's centre is the
// origin of every element rectangle, cell and click.

#include "screen/GameScreen.h"

#include "app/LoopState.h"
#include "game/ScreenState.h"
#include "game/TemplateIds.h"
#include "screen/CaptureMethod.h"
#include "pixels/ColourSearch.h"
#include "pixels/PageScale.h"
#include "screen/ReaderColours.h"
#include "pixels/TemplateSearch.h"
#include "pixels/WindowCapture.h"

#include <algorithm>
#include <chrono>
#include <iterator>

namespace {

constexpr size_t kClassBufferChars = 100;

// Browser zoom back to 100 % once per newly taken-up window, no sooner than
// this after it was taken up.
constexpr uint32_t kZoomResetDelayMs = 3000;

// The page area the layout is made for.
constexpr int32_t kPageWidth = 848;
constexpr int32_t kPageHeight = 600;
// In the app-frame browser the content must end this far below the home button.
constexpr int32_t kContentBelowHomeButton = 520;
// A first correction of both dimensions leaves the page this much too wide;
// the next pass, seeing the right height, fixes the width.
constexpr int32_t kFirstCorrectionExtraWidth = 5;

constexpr int kHomeButtonTemplate = templates::kHomeButton;
constexpr int kHomeButtonLoosePercent = 15;

// Tolerances of the anchor searches.
constexpr int kGameOverTolerance = 35;
constexpr int kAnchorTolerance = 25;
constexpr int kHomeButtonTolerance = 25;

// A full round of the six search regions: this many passes without an
// anchor at the scale in use make the next passes try every scale (the
// screen's dots per inch were not the page's scale, or its zoom changed).
constexpr int kMissedPassesBeforeRescale = 6;

// Half the side of the box the anchor is confirmed in once found.
constexpr int32_t kConfirmHalfSize = 25;
// Half the width of the middle bands of regions 5 and 6.
constexpr int32_t kBandHalfWidth = 30;

// Game-over anchors, their surroundings: a dark text box to the right and an
// orange edge above or below.
const int kGameOverTemplates[] = {templates::kPlayAgainA, templates::kPlayAgainB, templates::kPlayAgainC};
constexpr int kTextBoxTolerance = 15;
constexpr int kTextBoxPixels = 50;
constexpr int kEdgeTolerance = 35;
constexpr int kEdgePixels = 10;

// The other anchors, in the order they are tried, with the kind each names.
struct AnchorSet {
    int kind;
    int templates[3];
    int count;
};
const AnchorSet kOtherAnchors[] = {
    {1, {templates::kWelcomePanel}, 1},
    {2, {templates::kMessageBox}, 1},
    {3, {templates::kRoundBadgeA, templates::kRoundBadgeB}, 2},
    {4, {templates::kFleetPanelRed, templates::kFleetPanelGreen, templates::kFleetPanelGold}, 3},
    {6, {templates::kStonePlate}, 1},
    {7, {templates::kBarButtonYellowA, templates::kBarButtonYellowB, templates::kBarButtonBlue}, 3},
};

// Element rectangles as offsets from the origin; index = position in the
// screen-state string. Positions 12, 31 and 32 are never looked at.
struct ElementOffsets {
    int position;
    int32_t left, top, right, bottom;
};
const ElementOffsets kElementLayout[] = {
    {element::kContinueButton, 553, 415, 663, 453},
    {element::kEnterButton, 90, 117, 310, 209},
    {element::kOkButton, 312, -62, 385, -31},
    {element::kRetreatButton, 651, 337, 721, 373},
    {element::kSalvoButton, 324, 261, 381, 289},
    {element::kRevealButton, 407, 343, 490, 381},
    {element::kRepairButton, 313, 247, 397, 286},
    {element::kRoundWonButton, -24, -21, 96, 24},
    {element::kPlayAgain, -53, -60, 227, 66},
    {element::kShipsButton, -233, 275, -117, 314},
    {element::kFleetButton, -233, 226, -116, 265},
    {element::kWeaponSelect, 578, 38, 665, 68},
    {element::kFleetBar2, 4, 199, 26, 206},
    {element::kFleetBar4A, 5, 266, 54, 273},
    {element::kFleetBar3A, 6, 231, 43, 238},
    {element::kFleetBar3B, 79, 266, 114, 273},
    {element::kFleetBar4B, 66, 233, 116, 240},
    {element::kFleetBar5, 47, 199, 116, 206},
    {element::kTurnLampFirstShade, 579, 152, 593, 166},
    {element::kTurnLampSecondShade, 579, 152, 593, 166},
    {element::kWeaponBanner, 570, 61, 584, 75},
    {element::kColumnWeapon, 642, 46, 656, 60},
    {element::kFiveInRowWeapon, 642, 46, 654, 58},
    {element::kSpacedFourWeapon, 615, 47, 627, 59},
    {element::kPlainWeaponA, 618, 47, 630, 59},
    {element::kPlainWeaponB, 604, 46, 618, 60},
    {element::kColumnOfThreeWeapon, 628, 47, 644, 59},
    {element::kPlainWeaponC, 624, 45, 640, 61},
    {element::kCrossWeapon, 598, 45, 616, 59},
    {element::kRowWeapon, 587, 46, 605, 60},
};
const Rect kUnusedElement{0, 10, 0, 10};

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// The 100 % length at the page's scale.
int32_t S(int32_t length) { return ScaledOffset(length, pageScale); }

// The region the anchor is looked for in this pass (window-relative, inclusive).
Rect SearchRegion(int turn, int32_t w, int32_t h)
{
    const int32_t kBandHalfWidth = S(::kBandHalfWidth);
    const int32_t kConfirmHalfSize = S(::kConfirmHalfSize);
    switch (turn) {
    case 1: return Rect{0, 0, w / 2, h / 2};
    case 2: return Rect{w / 2, 0, w, h / 2};
    case 3: return Rect{0, h / 2, w / 2, h};
    case 4: return Rect{w / 2, h / 2, w, h};
    case 5: return Rect{w / 2 - kBandHalfWidth, 0, w / 2 + kBandHalfWidth, h};
    case 6: return Rect{0, h / 2 - kBandHalfWidth, w, h / 2 + kBandHalfWidth};
    default:
        return Rect{anchorPoint.x - kConfirmHalfSize, anchorPoint.y - kConfirmHalfSize,
                    anchorPoint.x + kConfirmHalfSize, anchorPoint.y + kConfirmHalfSize};
    }
}

// The app-frame window hosts the Edge browser when one of its descendants says so.
bool IsEdgeFrame(WindowHandle window, const std::string& className)
{
    return Contains(className, "ApplicationFrameWindow") && FindDescendant(window, "Microsoft Edge", true) != 0;
}

} // namespace

bool CaptureWindow(WindowHandle window)
{
    Platform& platform = CurrentPlatform();
    WindowRect rect;
    if (!platform.WindowRectOf(window, rect)) {
        windowCapture.Free();
        return false;
    }
    const auto start = std::chrono::steady_clock::now();
    const bool captured = CaptureByMethods(window, rect, windowCapture);
    captureMicroseconds +=
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    return captured;
}

bool GameScreen::LocateGameArea()
{
    // The user is dragging or clicking: do not race them.
    if (IsMouseButtonDown(false)) {
        screenKind = kNoScreen;
        return areaFound;
    }
    const bool found = LocatePass();
    m_obstacle = found ? ReadingObstacle::None : CaptureObstacle();
    return found;
}

std::vector<int> LocateTemplateIds()
{
    std::vector<int> ids{kHomeButtonTemplate};
    ids.insert(ids.end(), std::begin(kGameOverTemplates), std::end(kGameOverTemplates));
    for (const AnchorSet& set : kOtherAnchors)
        ids.insert(ids.end(), set.templates, set.templates + set.count);
    return ids;
}

// The locate pass proper, once the caller has seen the mouse button up.
bool GameScreen::LocatePass()
{
    Platform& platform = CurrentPlatform();

    screenKind = kNoScreen;
    WindowRect windowRect;
    // A window that closed since it was chosen has no rectangle to work with.
    if (!ChooseGameWindow() || !platform.WindowRectOf(m_window, windowRect)) {
        areaFound = false;
        m_origin = Point{0, 0};
        return false;
    }

    // A moved window keeps its game area; a resized one must be searched again.
    if (windowRect.Width() != prevWindowRect.Width() || windowRect.Height() != prevWindowRect.Height())
        areaFound = false;
    prevWindowRect = windowRect;

    const uint32_t now = platform.TickCount();
    if (!locateStarted) {
        locateStarted = true;
        windowChangeTick = now;
    }
    if (m_window != prevWindow) {
        areaFound = false;
        if (m_window != 0) {
            zoomResetPending = true;
            windowChangeTick = now;
        }
        // A new window: its dots per inch are the first guess of its page's scale.
        pageScale = ScaleFromDpi(platform.WindowDpi(m_window));
        pageScaleConfirmed = false;
        scaleMissedPasses = 0;
    }
    searchScale = pageScale;

    PrepareWindow(windowRect);

    prevWindow = m_window;
    regionTurn += 1;
    if (regionTurn >= 7)
        regionTurn = 1;
    if (areaFound)
        regionTurn = 7;

    const int32_t w = windowRect.Width();
    const int32_t h = windowRect.Height();
    const Rect region = SearchRegion(regionTurn, w, h);

    CaptureWindow(m_window);

    // The page's home button sits at the window's right edge when the page
    // fills the browser; the next pass's page-size correction relies on it.
    searchTolerance = kHomeButtonTolerance;
    const Rect homeStrip{w - S(55), S(70), w, S(375)};
    homeButtonSeen = FindTemplateLoose(kHomeButtonTemplate, homeStrip, homeButtonPoint, kHomeButtonLoosePercent);

    // A full round of regions at the scale in use comes before the others
    // are tried: a picture drawn at one scale can pass for another anchor
    // drawn at another.
    const bool everyScale = !pageScaleConfirmed && scaleMissedPasses >= kMissedPassesBeforeRescale;
    const double scaleBefore = pageScale;
    int kind = everyScale ? FindAnchorAtAnyScale(region, w) : FindAnchor(region, w);
    if (kind != kNoScreen && !pageScaleConfirmed)
        kind = SettleScale(kind, scaleBefore, w);
    if (kind == kNoScreen && ++scaleMissedPasses >= kMissedPassesBeforeRescale)
        pageScaleConfirmed = false;
    if (kind == kNoScreen) {
        m_origin = Point{0, 0};
        areaFound = false;
        searchTolerance = 0;
        return false;
    }

    pageScaleConfirmed = true;
    scaleMissedPasses = 0;
    m_origin = anchorPoint;
    LayOutElements();
    screenKind = kind;
    areaFound = true;
    searchTolerance = 0;
    return true;
}

// At most one of the two preparations per pass: the zoom reset when it is
// due, otherwise the page-size correction. The correction trusts the home
// button only when the previous pass saw it in this same window: after the
// game's window closes or goes to the back, the next browser window taken up
// is not resized on its account.
void GameScreen::PrepareWindow(const WindowRect& windowRect)
{
    if (SendZoomResetIfDue())
        return;
    // Only at a scale the page has shown or the window's own: a scale
    // merely tried would resize the browser for a page it does not show.
    Platform& platform = CurrentPlatform();
    const bool scaleTrusted = pageScaleConfirmed || pageScale == ScaleFromDpi(platform.WindowDpi(m_window));
    if (homeButtonSeen && scaleTrusted && m_window == prevWindow && platform.IsWindow(m_window))
        CorrectPageSize(windowRect);
}

bool GameScreen::SendZoomResetIfDue()
{
    Platform& platform = CurrentPlatform();
    if (!zoomResetPending || platform.ForegroundWindow() != m_window ||
        uint32_t(platform.TickCount() - windowChangeTick) < kZoomResetDelayMs)
        return false;

    zoomResetPending = false;
    const std::string className = platform.ClassNameOf(m_window, kClassBufferChars);
    const bool browser = Contains(className, "IEFrame") || Contains(className, "Chrome_WidgetWin_1") ||
                         Contains(className, "MozillaWindowClass") || IsEdgeFrame(m_window, className);
    if (browser) {
        // Ctrl+0, the browsers' shortcut for 100 % zoom; one record per call.
        platform.SendInput({InputRecord::KeyRecord(kVkControl, 0)});
        platform.SendInput({InputRecord::KeyRecord(kVkDigit0, 0)});
        platform.SendInput({InputRecord::KeyRecord(kVkDigit0, kKeyUp)});
        platform.SendInput({InputRecord::KeyRecord(kVkControl, kKeyUp)});
    }
    return true;
}

// Brings the page area of a Chromium-based browser to 848 x 600 by resizing
// the whole window; the window keeps its place.
void GameScreen::CorrectPageSize(const WindowRect& windowRect)
{
    Platform& platform = CurrentPlatform();
    const std::string className = platform.ClassNameOf(m_window, kClassBufferChars);
    if (!Contains(className, "Chrome_WidgetWin_1") && !IsEdgeFrame(m_window, className))
        return;

    // A page widget that closed between the search and the read gives no
    // rectangle: no size can be computed from it.
    WindowRect page;
    int32_t wantedHeight = S(kPageHeight);
    if (WindowHandle render = FindDescendant(m_window, "Chrome_RenderWidgetHostHWND", false)) {
        if (!platform.WindowRectOf(render, page))
            return;
    } else if (WindowHandle core = FindDescendant(m_window, "Windows.UI.Core.CoreWindow", false)) {
        if (!platform.WindowRectOf(core, page))
            return;
        wantedHeight = homeButtonPoint.y + windowRect.top - page.top + S(kContentBelowHomeButton);
    } else {
        return;
    }

    const int32_t targetWidth = windowRect.Width() - page.Width() + S(kPageWidth);
    if (page.Height() != wantedHeight) {
        platform.ResizeWindow(m_window, targetWidth + kFirstCorrectionExtraWidth,
                              windowRect.Height() - page.Height() + wantedHeight);
    } else if (page.Width() != S(kPageWidth)) {
        platform.ResizeWindow(m_window, targetWidth, windowRect.Height());
    }
}

bool FindPlayAgain(const Rect& region, Point& found)
{
    searchTolerance = kGameOverTolerance;
    bool seen = false;
    for (int id : kGameOverTemplates) {
        if (FindTemplate(id, region, found)) {
            seen = true;
            break;
        }
    }
    searchTolerance = 0;
    if (!seen)
        return false;

    const double scale = pageScale;
    const Rect textBox = ScaledRect(found, 35, -8, 140, 10, scale);
    const int32_t textPixels = ScaledCount(kTextBoxPixels, scale);
    const bool darkText = CountColour(readerColours.labelGrey, textBox, kTextBoxTolerance) >= textPixels ||
                          CountColour(readerColours.labelBlack, textBox, kTextBoxTolerance) >= textPixels;
    if (!darkText)
        return false;
    const int32_t edgePixels = ScaledCount(kEdgePixels, scale);
    return CountColour(readerColours.edge, ScaledRect(found, 20, 12, 30, 28, scale), kEdgeTolerance) >= edgePixels ||
           CountColour(readerColours.edge, ScaledRect(found, 20, -23, 30, -7, scale), kEdgeTolerance) >= edgePixels;
}

int GameScreen::FindAnchor(const Rect& region, int32_t windowWidth)
{
    return FindGameOverAnchor(region, windowWidth) ? int(kGameOverScreen) : FindOtherAnchor(region);
}

// The guessed scale first, then every other common scale; the scale whose
// anchor is found stays the page's scale.
int GameScreen::FindAnchorAtAnyScale(const Rect& region, int32_t windowWidth)
{
    const double guess = pageScale;
    if (int kind = FindAnchor(region, windowWidth))
        return kind;
    for (double scale : kCommonScales) {
        if (scale == guess)
            continue;
        pageScale = searchScale = scale;
        if (int kind = FindAnchor(region, windowWidth))
            return kind;
    }
    pageScale = searchScale = guess;
    return kNoScreen;
}

// An anchor a few per cent smaller or larger passes the search on the same
// picture, and a smaller one fits where a region's edge cuts the right one
// off. The scale the anchor was found at is kept: another scale is taken only
// when it finds more of the game around its own anchor (the screen's
// elements), never because its drawing fits the picture slightly better, as
// a smoother drawing does on a page whose colours are shifted a little. A
// scale other than the one the pass began with is taken only from a picture
// that shows the whole game area, since a window over the game leaves part
// of a picture that anything may match.
int GameScreen::SettleScale(int kind, double scaleBefore, int32_t windowWidth)
{
    const double largest = *std::max_element(std::begin(kCommonScales), std::end(kCommonScales));
    const int32_t half = ScaledOffset(kConfirmHalfSize, largest);
    const Rect box{anchorPoint.x - half, anchorPoint.y - half, anchorPoint.x + half, anchorPoint.y + half};
    const double foundAt = pageScale;
    const Point foundPoint = anchorPoint;
    m_origin = anchorPoint;
    LayOutElements();
    int bestSeen = CountElementsSeen(kind);
    double bestScale = foundAt;
    Point bestPoint = foundPoint;
    int bestKind = kind;
    bool bestLeftThird = anchorLeftThird;
    for (double scale : kCommonScales) {
        if (scale == foundAt)
            continue;
        pageScale = searchScale = scale;
        const int found = FindAnchor(box, windowWidth);
        if (found == kNoScreen)
            continue;
        m_origin = anchorPoint;
        LayOutElements();
        const int seen = CountElementsSeen(found);
        if (seen > bestSeen) {
            bestSeen = seen;
            bestScale = scale;
            bestPoint = anchorPoint;
            bestKind = found;
            bestLeftThird = anchorLeftThird;
        }
    }
    pageScale = searchScale = bestScale;
    anchorPoint = bestPoint;
    anchorLeftThird = bestLeftThird;
    kind = bestKind;

    m_origin = anchorPoint;
    // The game area reaches past the page's edges (it spans what every kind
    // reads around its own anchor); only the part inside the window can show
    // the page, so that part must be on screen and uncovered.
    const Rect area = GameArea();
    const Rect inWindow{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, prevWindowRect.Width() - 1),
                        std::min(area.bottom, prevWindowRect.Height() - 1)};
    if (kind == kNoScreen || (pageScale != scaleBefore && !AreaOnScreen(inWindow))) {
        pageScale = searchScale = scaleBefore;
        return kNoScreen;
    }
    return kind;
}

bool GameScreen::FindGameOverAnchor(const Rect& region, int32_t windowWidth)
{
    anchorLeftThird = false;
    if (!FindPlayAgain(region, anchorPoint))
        return false;
    if (anchorPoint.x < windowWidth / 3)
        anchorLeftThird = true;
    return true;
}

int GameScreen::FindOtherAnchor(const Rect& region)
{
    searchTolerance = kAnchorTolerance;
    for (const AnchorSet& set : kOtherAnchors) {
        for (int i = 0; i < set.count; ++i) {
            if (FindTemplate(set.templates[i], region, anchorPoint))
                return set.kind;
        }
    }
    return kNoScreen;
}

void GameScreen::LayOutElements()
{
    m_elementRects.fill(kUnusedElement);
    m_clickRects.fill(kUnusedElement);
    for (const ElementOffsets& e : kElementLayout)
        PlaceElement(e.position, m_origin, e.left, e.top, e.right, e.bottom);
}
