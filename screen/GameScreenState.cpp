// What is on the game screen at this moment, as the 33-character
// screen-state string: each element of the recognised screen kind is looked
// for at its own rectangle, and on the board screen the grid is read too.

#include "screen/GameScreen.h"

#include "game/TemplateIds.h"
#include "pixels/PageScale.h"
#include "pixels/TemplateSearch.h"
#include "pixels/WindowCapture.h"
#include "platform/MonitorLayout.h"
#include "platform/PointerAndWaiting.h"
#include "screen/CaptureMethod.h"
#include "screen/ReaderState.h"
#include "textrecog/GlyphTemplates.h"

#include <algorithm>

namespace {

// The templates of each element, in trial order, and the tolerance of its search.
struct ElementCheck {
    int templates[3];
    int count;
    int tolerance;
};
const ElementCheck kElementChecks[kScreenStateLength] = {
    /* 0 */ {{templates::kContinueButton, templates::kContinueButtonLit}, 2, 25},
    /* 1 */ {{templates::kSquarePlayButton}, 1, 25},
    /* 2 */ {{templates::kOkButton}, 1, 25},
    /* 3 */ {{templates::kRetreatButton, templates::kRetreatButtonLit}, 2, 50},
    /* 4 */ {{templates::kSalvoButton, templates::kSalvoButtonLit}, 2, 25},
    /* 5 */ {{templates::kRevealButton, templates::kRevealButtonLit}, 2, 25},
    /* 6 */ {{templates::kRepairButton, templates::kRepairButtonLit}, 2, 25},
    /* 7 */ {{templates::kBarButtonYellowA, templates::kBarButtonYellowB, templates::kBarButtonBlue}, 3, 25},
    /* 8 */ {{}, 0, 0}, // Play Again has a check of its own
    /* 9 */ {{templates::kShipsButton, templates::kShipsButtonLit}, 2, 25},
    /* 10 */ {{templates::kFleetButton, templates::kFleetButtonLit}, 2, 25},
    /* 11 */ {{}, 0, 0},
    /* 12 */ {{}, 0, 0},
    /* 13 */ {{templates::kFleetBar2}, 1, 25},
    /* 14 */ {{templates::kFleetBar4A}, 1, 25},
    /* 15 */ {{templates::kFleetBar3A}, 1, 25},
    /* 16 */ {{templates::kFleetBar3B}, 1, 25},
    /* 17 */ {{templates::kFleetBar4B}, 1, 25},
    /* 18 */ {{templates::kFleetBar5}, 1, 25},
    /* 19 */ {{templates::kTurnLampFirstShade}, 1, 25},
    /* 20 */ {{templates::kTurnLampSecondShade}, 1, 25},
    /* 21 */ {{templates::kWeaponBanner}, 1, 25},
    /* 22 */ {{templates::kColumnWeapon}, 1, 25},
    /* 23 */ {{templates::kFiveInRowWeapon}, 1, 25},
    /* 24 */ {{templates::kSpacedFourWeapon}, 1, 25},
    /* 25 */ {{templates::kPlainWeaponA}, 1, 25},
    /* 26 */ {{templates::kPlainWeaponB}, 1, 25},
    /* 27 */ {{templates::kColumnOfThreeWeapon}, 1, 25},
    /* 28 */ {{templates::kPlainWeaponC}, 1, 25},
    /* 29 */ {{templates::kCrossWeapon}, 1, 25},
    /* 30 */ {{templates::kRowWeapon}, 1, 25},
    /* 31 */ {{}, 0, 0},
    /* 32 */ {{}, 0, 0},
};

// The board screen's elements in the order they are checked. Position 11 is
// seen on every board-screen reading: its rectangle is where the engine's
// code 11 clicks.
const int kBoardScreenOrder[] = {
    element::kRowWeapon,    element::kCrossWeapon,  element::kPlainWeaponC,       element::kColumnOfThreeWeapon,
    element::kPlainWeaponB, element::kPlainWeaponA, element::kSpacedFourWeapon,   element::kFiveInRowWeapon,
    element::kWeaponSelect, element::kWeaponBanner, element::kColumnWeapon,       element::kRetreatButton,
    element::kFleetBar4A,   element::kFleetBar2,    element::kFleetBar3A,         element::kFleetBar3B,
    element::kFleetBar4B,   element::kFleetBar5,    element::kTurnLampFirstShade, element::kTurnLampSecondShade,
    element::kRepairButton, element::kRevealButton, element::kSalvoButton};

// What each of the other kinds shows, in the order checked.
struct KindElements {
    int kind;
    int positions[2];
    int count;
};
const KindElements kOtherKinds[] = {
    {1, {element::kEnterButton}, 1},
    {2, {element::kOkButton}, 1},
    {3, {element::kFleetButton, element::kShipsButton}, 2},
    {5, {element::kPlayAgain}, 1},
    {7, {element::kRoundWonButton}, 1},
    {6, {element::kContinueButton}, 1},
};


// The counters above Play Again: white digits on black.
constexpr uint32_t kCounterInk = 0xFFFFFF;
constexpr uint32_t kCounterBackground = 0x000000;
constexpr int kCounterTolerance = 25;

// Pixels an element's search rectangle grows by on a page not at 100 %.
constexpr int32_t kScaledSearchMargin = 2;

// The opponent's grid with a small margin (the picture the board display
// shows), the grid's 100 cells alone (what must be on view for the grid to
// be read), and the two counters above Play Again.
Rect BoardArea(Point o) { return ScaledRect(o, 215, -29, 488, 242, readerState.pageScale); }
Rect CellsArea(Point o) { return ScaledRect(o, 218, -26, 484, 238, readerState.pageScale); }
// The counters as rectangles of the 100 % page, relative to the origin.
const Rect kTokensLayout{90, -65, 157, -50};
const Rect kScoreLayout{77, -141, 166, -124};
Rect AtPageScale(Point o, const Rect& r)
{
    return ScaledRect(o, r.left, r.top, r.right, r.bottom, readerState.pageScale);
}
Rect TokensArea(Point o) { return AtPageScale(o, kTokensLayout); }
Rect ScoreArea(Point o) { return AtPageScale(o, kScoreLayout); }
// Around the origin, every rectangle above and every element's: from the
// side buttons on the left to the overlay buttons on the right, from the
// score above to the first kind's button below.
Rect ReadArea(Point o) { return ScaledRect(o, -233, -141, 721, 453, readerState.pageScale); }

} // namespace

std::vector<int> ReaderTemplateIds()
{
    std::vector<int> ids = LocateTemplateIds();
    for (const ElementCheck& check : kElementChecks)
        ids.insert(ids.end(), check.templates, check.templates + check.count);
    return ids;
}

std::string GameScreen::ReadGameState()
{
    // One reading of the button for the whole pass: a press or release
    // between two readings would otherwise make the pass neither a full
    // reading nor the previous one.
    if (IsMouseButtonDown(false)) {
        // The user is holding the button: nothing is read while they act.
        readerState.screenKind = kNoScreen;
        return readerState.areaFound ? readerState.lastScreenState : BlankScreenState();
    }
    if (!LocatePass()) {
        m_obstacle = CaptureObstacle();
        return BlankScreenState();
    }
    m_obstacle = ReadingObstacle::None;

    readerState.lastScreenState = BlankScreenState();

    // What the reading rests on must be what the game shows: a window in
    // front of the game, or the edge of the monitors, would be read as cells
    // or digits.
    if (readerState.screenKind == kBoardScreen && !AreaOnScreen(CellsArea(m_origin))) {
        m_obstacle = ObstacleOver(CellsArea(m_origin));
        return readerState.lastScreenState;
    }
    if (readerState.screenKind == kGameOverScreen) {
        for (const Rect& counter : {TokensArea(m_origin), ScoreArea(m_origin)}) {
            if (!AreaOnScreen(counter)) {
                m_obstacle = ObstacleOver(counter);
                return readerState.lastScreenState;
            }
        }
    }

    if (readerState.screenKind == kBoardScreen) {
        for (int position : kBoardScreenOrder) {
            if (position == element::kWeaponSelect)
                readerState.lastScreenState[size_t(position)] = kShown;
            else
                CheckElement(position);
        }
        ReadBoard();
        KeepBoardPicture(BoardArea(m_origin));
    } else {
        // Off the board screen the engine keeps the grid it last saw.
        for (const KindElements& kind : kOtherKinds) {
            if (kind.kind != readerState.screenKind)
                continue;
            for (int i = 0; i < kind.count; ++i) {
                if (kind.positions[i] == element::kPlayAgain)
                    CheckPlayAgain();
                else
                    CheckElement(kind.positions[i]);
            }
        }
    }

    KeepElementSnapshots();
    return readerState.lastScreenState;
}

int GameScreen::CountElementsSeen(int kind)
{
    const std::string saved = readerState.lastScreenState;
    readerState.lastScreenState = BlankScreenState();
    if (kind == kBoardScreen) {
        for (int position : kBoardScreenOrder)
            if (position != element::kWeaponSelect)
                CheckElement(position);
    }
    for (const KindElements& other : kOtherKinds) {
        if (other.kind != kind)
            continue;
        for (int i = 0; i < other.count; ++i) {
            if (other.positions[i] == element::kPlayAgain)
                CheckPlayAgain();
            else
                CheckElement(other.positions[i]);
        }
    }
    const int seen = int(std::count(readerState.lastScreenState.begin(), readerState.lastScreenState.end(), kShown));
    readerState.lastScreenState = saved;
    return seen;
}

// Looks for the element's templates in its rectangle; the first found marks
// it seen. The buttons of kinds 1 and 7 narrow their rectangle to the button
// found, so that a click and the snapshot hit the button itself.
bool GameScreen::CheckElement(int position)
{
    const ElementCheck& check = kElementChecks[position];
    Rect& rect = m_elementRects[size_t(position)];
    Point found;
    bool seen = false;
    // At another scale the element's edges fall between screen pixels and
    // the origin is known to a pixel: the search looks a little wider.
    const int32_t margin = readerState.pageScale == 1.0 ? 0 : kScaledSearchMargin;
    const Rect searched{rect.left - margin, rect.top - margin, rect.right + margin, rect.bottom + margin};
    const SearchSettings settings = SearchAtPageScale(check.tolerance);
    for (int i = 0; i < check.count && !seen; ++i)
        seen = FindTemplate(check.templates[i], searched, settings, found);
    if (!seen)
        return false;

    if (position == element::kEnterButton)
        PlaceElement(position, found, -20, -13, 101, 12);
    else if (position == element::kRoundWonButton)
        PlaceElement(position, found, -5, -9, 78, 11);
    // An element the window's edge cuts is not on view: its picture is partly
    // outside the copy and a click in it could land beyond the window.
    if (!IsInside24BitImage(windowCapture, rect))
        return false;
    readerState.lastScreenState[size_t(position)] = kShown;
    return true;
}

// The element's rectangle and where it is clicked: the 100 % rectangle
// around `at` (the origin, or a button's picture found), at the page's scale.
void GameScreen::PlaceElement(int position, Point at, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    m_elementRects[size_t(position)] = ScaledRect(at, left, top, right, bottom, readerState.pageScale);
    m_clickRects[size_t(position)] = InnerScaledRect(at, left, top, right, bottom, readerState.pageScale);
}

// Play Again: searched in a wide box around the origin and taken only with
// the dark text box beside it and its orange edge; then its rectangle is the
// button, where it is clicked.
bool GameScreen::CheckPlayAgain()
{
    PlaceElement(element::kPlayAgain, m_origin, -82, -66, 216, 86);
    Point found;
    if (!FindPlayAgain(m_elementRects[element::kPlayAgain], readerState.pageScale, found))
        return false;
    PlaceElement(element::kPlayAgain, found, 30, -12, 152, 15);
    if (!IsInside24BitImage(windowCapture, m_elementRects[element::kPlayAgain]))
        return false;
    readerState.lastScreenState[element::kPlayAgain] = kShown;
    return true;
}

Rect GameScreen::GameArea() const
{
    if (!IsGameAreaKnown())
        return Rect{0, 0, -1, -1};
    const Rect area = ReadArea(m_origin);
    const int32_t margin = readerState.pageScale == 1.0 ? 0 : kScaledSearchMargin;
    return Rect{area.left - margin, area.top - margin, area.right + margin, area.bottom + margin};
}

void GameScreen::KeepElementSnapshots()
{
    for (size_t i = 0; i < size_t(kScreenStateLength) && i < readerState.lastScreenState.size(); ++i) {
        if (readerState.lastScreenState[i] == kShown && !elementSnapshots[i].IsValid())
            elementSnapshots[i] = CaptureRegion(m_elementRects[i]);
    }
}

// A counter is read at the page's scale; no digit, or a glyph that is no
// digit, is no reading (-1), never a 0 the counters would take for a score.
int32_t GameScreen::ReadCounter(const Rect& layout)
{
    if (!AreaOnScreen(AtPageScale(m_origin, layout)))
        return -1;
    m_recog.Init(m_window, m_origin.x, m_origin.y, kCounterGlyphSet);
    const std::string text = m_recog.ReadScaledText(layout, readerState.pageScale, kCounterInk, kCounterBackground,
                                                     kCounterTolerance, 1, true);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return TextRecog::ParseNumber(text);
}

int32_t GameScreen::ReadGameOverTokens()
{
    return ReadCounter(kTokensLayout);
}

int32_t GameScreen::ReadGameOverScore()
{
    return ReadCounter(kScoreLayout);
}

bool GameScreen::AreaOnScreen(const Rect& rect) const
{
    Platform& platform = CurrentPlatform();
    WindowRect window;
    if (!platform.WindowRectOf(m_window, window))
        return false;
    // Edges inclusive: one more column and row than right - left.
    const WindowRect area{window.left + rect.left, window.top + rect.top, window.left + rect.right + 1,
                          window.top + rect.bottom + 1};
    // Inside the window's copy first: beyond the window's own edge the copy
    // holds no page (black), however the monitors and other windows lie.
    return IsInside24BitImage(windowCapture, rect) && RectOnMonitors(area, platform.MonitorRects()) &&
           platform.WindowsInFront(m_window, area).empty();
}

ReadingObstacle GameScreen::ObstacleOver(const Rect& rect) const
{
    if (!IsInside24BitImage(windowCapture, rect))
        return ReadingObstacle::CutByWindowEdge;
    WindowRect window;
    if (!CurrentPlatform().WindowRectOf(m_window, window))
        return ReadingObstacle::None;
    return ScreenObstacle(m_window,
                          WindowRect{window.left + rect.left, window.top + rect.top, window.left + rect.right + 1,
                                     window.top + rect.bottom + 1},
                          m_ownWindow);
}

ReadingObstacle CaptureObstacle()
{
    const CaptureReport& lastCapture = readerState.capture.lastCapture;
    if (!lastCapture.allBlank)
        return ReadingObstacle::None;
    // The screen copy would have shown the game but for a window in front
    // or the monitors' edge: that is the cause to name.
    return lastCapture.screenRefused != ReadingObstacle::None ? lastCapture.screenRefused
                                                              : ReadingObstacle::CaptureBlank;
}
