// The locate pass: choose and prepare the game window, capture it, find one
// anchor picture in one part of it, and from the anchor tell which game
// screen is shown and where the game area lies. The anchor's centre is the
// origin of every element rectangle, cell and click.

#include "screen/GameScreen.h"

#include "game/ScreenState.h"
#include "game/TemplateIds.h"
#include "pixels/ColourSearch.h"
#include "pixels/PageScale.h"
#include "pixels/TemplateSearch.h"
#include "pixels/WindowCapture.h"
#include "platform/PointerAndWaiting.h"
#include "screen/CaptureMethod.h"
#include "screen/ReaderColours.h"
#include "screen/ReaderState.h"

#include <algorithm>
#include <chrono>
#include <iterator>

namespace {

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

// The 100 % length at the page's scale.
int32_t S(int32_t length) { return ScaledOffset(length, readerState.pageScale); }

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
        return Rect{readerState.anchorPoint.x - kConfirmHalfSize, readerState.anchorPoint.y - kConfirmHalfSize,
                    readerState.anchorPoint.x + kConfirmHalfSize, readerState.anchorPoint.y + kConfirmHalfSize};
    }
}

} // namespace

bool CaptureWindow(WindowHandle window, WindowHandle ownWindow)
{
    Platform& platform = CurrentPlatform();
    WindowRect rect;
    if (!platform.WindowRectOf(window, rect)) {
        windowCapture.Free();
        return false;
    }
    const auto start = std::chrono::steady_clock::now();
    const bool captured = CaptureByMethods(window, rect, ownWindow, windowCapture);
    readerState.captureMicroseconds +=
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    return captured;
}

bool GameScreen::LocateGameArea()
{
    // The user is dragging or clicking: do not race them.
    if (IsMouseButtonDown(false)) {
        readerState.screenKind = kNoScreen;
        return readerState.areaFound;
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

    readerState.screenKind = kNoScreen;
    WindowRect windowRect;
    // A window that closed since it was chosen has no rectangle to work with.
    if (!ChooseGameWindow() || !platform.WindowRectOf(m_window, windowRect)) {
        readerState.areaFound = false;
        m_origin = Point{0, 0};
        return false;
    }

    // A moved window keeps its game area; a resized one must be searched again.
    const WindowRect& before = readerState.prevWindowRect;
    if (windowRect.Width() != before.Width() || windowRect.Height() != before.Height())
        readerState.areaFound = false;
    readerState.prevWindowRect = windowRect;

    const uint32_t now = platform.TickCount();
    if (!readerState.locateStarted) {
        readerState.locateStarted = true;
        readerState.windowChangeTick = now;
    }
    if (m_window != readerState.prevWindow) {
        readerState.areaFound = false;
        if (m_window != 0) {
            readerState.zoomResetPending = true;
            readerState.windowChangeTick = now;
        }
        // A new window: its dots per inch are the first guess of its page's scale.
        readerState.pageScale = ScaleFromDpi(platform.WindowDpi(m_window));
        readerState.pageScaleConfirmed = false;
        readerState.scaleMissedPasses = 0;
    }

    PrepareWindow(windowRect);

    readerState.prevWindow = m_window;
    readerState.regionTurn += 1;
    if (readerState.regionTurn >= 7)
        readerState.regionTurn = 1;
    if (readerState.areaFound)
        readerState.regionTurn = 7;

    const int32_t w = windowRect.Width();
    const int32_t h = windowRect.Height();
    const Rect region = SearchRegion(readerState.regionTurn, w, h);

    CaptureWindow(m_window, m_ownWindow);

    // The page's home button sits at the window's right edge when the page
    // fills the browser; the next pass's page-size correction relies on it.
    const Rect homeStrip{w - S(55), S(70), w, S(375)};
    readerState.homeButtonSeen = FindTemplateLoose(kHomeButtonTemplate, homeStrip,
                                                   SearchAtPageScale(kHomeButtonTolerance),
                                                   readerState.homeButtonPoint, kHomeButtonLoosePercent);

    // A full round of regions at the scale in use comes before the others
    // are tried: a picture drawn at one scale can pass for another anchor
    // drawn at another.
    const bool everyScale =
        !readerState.pageScaleConfirmed && readerState.scaleMissedPasses >= kMissedPassesBeforeRescale;
    const double scaleBefore = readerState.pageScale;
    int kind = everyScale ? FindAnchorAtAnyScale(region, w) : FindAnchor(region, w);
    if (kind != kNoScreen && !readerState.pageScaleConfirmed)
        kind = SettleScale(kind, scaleBefore, w);
    if (kind == kNoScreen && ++readerState.scaleMissedPasses >= kMissedPassesBeforeRescale)
        readerState.pageScaleConfirmed = false;
    if (kind == kNoScreen) {
        m_origin = Point{0, 0};
        readerState.areaFound = false;
        return false;
    }

    readerState.pageScaleConfirmed = true;
    readerState.scaleMissedPasses = 0;
    m_origin = readerState.anchorPoint;
    LayOutElements();
    readerState.screenKind = kind;
    readerState.areaFound = true;
    return true;
}

bool FindPlayAgain(const Rect& region, double scale, Point& found)
{
    const SearchSettings settings{kGameOverTolerance, scale};
    bool seen = false;
    for (int id : kGameOverTemplates) {
        if (FindTemplate(id, region, settings, found)) {
            seen = true;
            break;
        }
    }
    if (!seen)
        return false;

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
    const double guess = readerState.pageScale;
    if (int kind = FindAnchor(region, windowWidth))
        return kind;
    for (double scale : kCommonScales) {
        if (scale == guess)
            continue;
        readerState.pageScale = scale;
        if (int kind = FindAnchor(region, windowWidth))
            return kind;
    }
    readerState.pageScale = guess;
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
    const Point anchor = readerState.anchorPoint;
    const Rect box{anchor.x - half, anchor.y - half, anchor.x + half, anchor.y + half};
    const double foundAt = readerState.pageScale;
    const Point foundPoint = readerState.anchorPoint;
    m_origin = readerState.anchorPoint;
    LayOutElements();
    int bestSeen = CountElementsSeen(kind);
    double bestScale = foundAt;
    Point bestPoint = foundPoint;
    int bestKind = kind;
    bool bestLeftThird = readerState.anchorLeftThird;
    for (double scale : kCommonScales) {
        if (scale == foundAt)
            continue;
        readerState.pageScale = scale;
        const int found = FindAnchor(box, windowWidth);
        if (found == kNoScreen)
            continue;
        m_origin = readerState.anchorPoint;
        LayOutElements();
        const int seen = CountElementsSeen(found);
        if (seen > bestSeen) {
            bestSeen = seen;
            bestScale = scale;
            bestPoint = readerState.anchorPoint;
            bestKind = found;
            bestLeftThird = readerState.anchorLeftThird;
        }
    }
    readerState.pageScale = bestScale;
    readerState.anchorPoint = bestPoint;
    readerState.anchorLeftThird = bestLeftThird;
    kind = bestKind;

    m_origin = readerState.anchorPoint;
    // The game area reaches past the page's edges (it spans what every kind
    // reads around its own anchor); only the part inside the window can show
    // the page, so that part must be on screen and uncovered.
    const Rect area = GameArea();
    const WindowRect& windowRect = readerState.prevWindowRect;
    const Rect inWindow{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, windowRect.Width() - 1),
                        std::min(area.bottom, windowRect.Height() - 1)};
    if (kind == kNoScreen || (readerState.pageScale != scaleBefore && !AreaOnScreen(inWindow))) {
        readerState.pageScale = scaleBefore;
        return kNoScreen;
    }
    return kind;
}

bool GameScreen::FindGameOverAnchor(const Rect& region, int32_t windowWidth)
{
    readerState.anchorLeftThird = false;
    if (!FindPlayAgain(region, readerState.pageScale, readerState.anchorPoint))
        return false;
    if (readerState.anchorPoint.x < windowWidth / 3)
        readerState.anchorLeftThird = true;
    return true;
}

int GameScreen::FindOtherAnchor(const Rect& region)
{
    const SearchSettings settings = SearchAtPageScale(kAnchorTolerance);
    for (const AnchorSet& set : kOtherAnchors) {
        for (int i = 0; i < set.count; ++i) {
            if (FindTemplate(set.templates[i], region, settings, readerState.anchorPoint))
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
