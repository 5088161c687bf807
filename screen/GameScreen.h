#pragma once
// The reader of the game: picks the browser window that shows the game,
// captures it, finds the game area by its anchor pictures, reads the
// opponent's grid and the screen-state string, and clicks in the game.
//
// Every point and rectangle the reader stores or hands out is relative to the
// top-left corner of the game window's outer rectangle; only the mouse code
// turns points into screen coordinates.

#include "image/CxImage.h"
#include "platform/Platform.h"
#include "pixels/Geometry.h"
#include "game/ScreenState.h"
#include "screen/ReadingObstacle.h"
#include "textrecog/TextRecog.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ClickPermission;
class Engine;
struct SearchSettings;

// Screen kinds recognised by their anchor pictures.
enum ScreenKind : int {
    kNoScreen = 0,
    kBoardScreen = 4,
    kGameOverScreen = 5,
};

class GameScreen {
public:
    // The reader writes the grid it reads into the engine's screenBoard and
    // clicks the engine's shot.
    explicit GameScreen(Engine& engine);
    virtual ~GameScreen();

    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // ---- what the program tells the reader ----
    // Asked before every click; with none given the reader never clicks.
    // The permission must outlive the reader or be replaced first.
    void SetClickPermission(const ClickPermission* permission) { m_clickPermission = permission; }
    // The program's own main window: never taken for the game, and told
    // apart from other windows in front of it.
    void SetOwnWindow(WindowHandle window) { m_ownWindow = window; }

    // ---- window discovery ----
    // Sets m_window to the locked game window, or else to the frontmost
    // eligible window, and locks it once the game's anchor point is really
    // visible in it. False when no window was chosen.
    bool ChooseGameWindow();
    bool HasGameWindow() const { return m_window != 0; }
    // The game area is known and the game window is in front.
    bool IsGameWindowForeground() const;
    // Asks the platform to bring the game window to the front.
    bool ActivateGameWindow();

    // ---- locating the game area ----
    // One locate pass: choose and prepare the window, capture it, find an
    // anchor in this pass's search region, set the screen kind and the origin
    // and lay out the element rectangles. While the primary mouse button is
    // held it does nothing and answers what the previous pass found.
    bool LocateGameArea();
    bool IsGameAreaKnown() const { return m_window != 0 && m_origin.x != 0 && m_origin.y != 0; }

    // ---- reading ----
    // The screen-state string of this moment: always 33 characters, 'X' for
    // each element on screen. Blank when the game area is not found, or when
    // what the reading rests on (the grid's cells on the board screen, the
    // counters on the game-over screen) is covered by a window in front of
    // the game, lies off the monitors or beyond the game window's edge; an
    // element the window's edge cuts is not on screen. The previous string
    // while the primary mouse button is held. The button is read once per call.
    std::string ReadGameState();
    // Classifies the 100 cells of the opponent's grid into the engine's screenBoard.
    void ReadBoard();
    // Sets boardRect and replaces boardSnapshot with that part of the capture.
    void KeepBoardPicture(const Rect& rect);
    // Gives every element on screen whose snapshot is still empty its picture.
    void KeepElementSnapshots();
    // The numbers shown on the game-over screen, read above Play Again at the
    // page's scale; -1 while the counter is covered, off the monitors or cut
    // by the window's edge, and when what it shows is not a number.
    int32_t ReadGameOverTokens();
    int32_t ReadGameOverScore();

    // ---- clicking ----
    // Clicks the actions (element indexes 0..31, 32 for the engine's shot) one
    // after the other while the click permission says auto-play is on,
    // pausing between them with messages flowing. Always true.
    bool PerformActions(const std::vector<int32_t>& actions);

    // Why the last locate pass or reading could not trust the window's
    // pixels; None when it could, or when nothing was found for another reason.
    ReadingObstacle Obstacle() const { return m_obstacle; }

    WindowHandle Window() const { return m_window; }
    Point Origin() const { return m_origin; }
    // The window-relative rectangle (edges inclusive) holding everything the
    // reader reads around the origin at the page's scale: every element, the
    // grid, the counters and the box the anchor is confirmed in. Empty while
    // the game area is unknown. The home button is looked for at the
    // window's right edge, outside it.
    Rect GameArea() const;
    const Rect& ElementRect(int position) const { return m_elementRects[size_t(position)]; }
    // Where the element is clicked: the screen pixels wholly inside its
    // rectangle on the page (the same rectangle at 100 %).
    const Rect& ClickRect(int position) const { return m_clickRects[size_t(position)]; }

private:
    bool LocatePass();
    // The window-relative rectangle (edges inclusive) shows on screen what the
    // game window draws there: wholly inside the window's copy, wholly on the
    // monitors, no window in front of the game over it, and the window's
    // rectangle could be read.
    bool AreaOnScreen(const Rect& rect) const;
    // What keeps that rectangle off the screen (AreaOnScreen false).
    ReadingObstacle ObstacleOver(const Rect& rect) const;
    void LayOutElements();
    void PrepareWindow(const WindowRect& windowRect);
    bool SendZoomResetIfDue();
    void CorrectPageSize(const WindowRect& windowRect);
    int FindAnchor(const Rect& region, int32_t windowWidth);
    int FindAnchorAtAnyScale(const Rect& region, int32_t windowWidth);
    // The kind found, at the scale it was found at unless another scale
    // finds more of the game there; kNoScreen when that scale cannot be
    // trusted from this picture.
    int SettleScale(int kind, double scaleBefore, int32_t windowWidth);
    // How many of the kind's elements a reading would see with the elements
    // laid out around the origin at the page's scale; the reading's string
    // is left as it was.
    int CountElementsSeen(int kind);
    bool FindGameOverAnchor(const Rect& region, int32_t windowWidth);
    int FindOtherAnchor(const Rect& region);
    bool CheckElement(int position);
    bool CheckPlayAgain();
    // Sets the element's rectangle and its click rectangle around `at`.
    void PlaceElement(int position, Point at, int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The counter in `layout`, a rectangle of the 100 % page relative to the origin.
    int32_t ReadCounter(const Rect& layout);
    // A rectangle of the 100 % layout, relative to the origin, at the page's scale.
    Rect Layout(int32_t left, int32_t top, int32_t right, int32_t bottom) const;

    // The searches for the game's pictures at the page's scale.
    SearchSettings SearchAtPageScale(int tolerance) const;

    WindowHandle m_window = 0;
    WindowHandle m_ownWindow = 0;
    const ClickPermission* m_clickPermission = nullptr;
    TextRecog m_recog;
    Point m_origin{0, 0};
    ReadingObstacle m_obstacle = ReadingObstacle::None;
    std::array<Rect, kScreenStateLength> m_elementRects{};
    std::array<Rect, kScreenStateLength> m_clickRects{};
    Engine& m_engine;
};

// The reader's own state between passes is in screen/ReaderState.h.

// Pictures shared with the board display: one per screen element, each taken
// the first time its element is seen, and the latest picture of the
// opponent's grid with the rectangle it was taken from.
extern std::array<CxImage, kScreenStateLength> elementSnapshots;
extern CxImage boardSnapshot;
extern Rect boardRect;

// ---- helpers over the platform ----

// The eligible top-level windows, front to back: visible and not minimised,
// titled, of no excluded class or title, larger than 450 x 400 pixels.
std::vector<WindowHandle> EnumerateCandidateWindows();

// The first descendant (depth first) whose class name, or title when byTitle
// is set, contains every required text and none of the excluded ones; 0 when
// none does.
WindowHandle FindDescendant(WindowHandle parent, const std::vector<std::string>& required,
                            const std::vector<std::string>& excluded, bool byTitle, bool caseSensitive);
// The same with one required text, compared without regard to case.
WindowHandle FindDescendant(WindowHandle parent, const std::string& text, bool byTitle);

// Copies what the screen shows over the window's outer rectangle, both corners
// included, into windowCapture; the capture is empty when that fails.
// ownWindow, the program's own, is told apart when it covers the window.
bool CaptureWindow(WindowHandle window, WindowHandle ownWindow);
// The obstacle behind a capture that gave no picture: a window in front or
// the monitors' edge when those kept the screen copy out, else a blank copy;
// None when the last capture gave a picture.
ReadingObstacle CaptureObstacle();

// One click at a random point of the window-relative rectangle, never on its
// right or bottom edge. Button 0 is the primary button, 1 the secondary, 2
// the middle one. False, with nothing sent, when the window no longer exists
// or the point lies on no monitor (the system would clamp it to an edge and
// click something else).
bool ClickInRect(WindowHandle window, const Rect& rect, int button, bool restorePointer, uint32_t restoreDelayMs,
                 uint32_t moveDelayMs);
// One absolute pointer move to a screen pixel.
void MoveMouseTo(int32_t x, int32_t y);
// Window-relative point to screen point; false when the window's rectangle
// cannot be read (the window has gone).
bool WindowToScreen(WindowHandle window, Point point, Point& screen);
// 0 <= x <= width and 0 <= y <= height of the window's outer rectangle;
// false when that rectangle cannot be read.
bool PointInWindow(WindowHandle window, int32_t x, int32_t y);

// The Play Again button's left end in the region, taken only with the dark
// text box to its right and its orange edge above or below it, so that no
// other yellow button is mistaken for it. found is the template's centre.
// The page is searched at `scale` (1.0 = 100 %).
bool FindPlayAgain(const Rect& region, double scale, Point& found);

// Makes the template searches load the program's own bitmaps through the
// platform.
void UsePlatformTemplates();

// Every template id the reader searches for: the anchors and home button of
// the locate pass, then the elements of the screen-state string.
std::vector<int> LocateTemplateIds();
std::vector<int> ReaderTemplateIds();
// The reader's templates the current source cannot load; the program checks
// this at start-up and reports what is missing.
std::vector<int> MissingReaderTemplates();
