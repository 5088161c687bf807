#pragma once
// Draws the game's pages for the screen tests and the game simulator: each of
// the seven screens with its anchor picture centred on a chosen origin and its
// elements at the offsets the screen reader looks at, over a busy background
// of sea and panels. Pages can then be framed as a browser window.
//
// All coordinates here are page pixels, (0, 0) the page's top-left corner,
// rectangles with inclusive edges. Element positions are the indexes of the
// 33-character screen-state string.

#include "game/ScreenState.h"
#include "image/CxImage.h"

#include <array>
#include <cstdint>

namespace sim {

constexpr int kPageWidth = 848;
constexpr int kPageHeight = 600;

struct PageRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool IsEmpty() const { return right < left || bottom < top; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// What one cell of the opponent's grid shows. Sunk draws a hit that also
// carries the sunk marker.
enum class CellState : uint8_t { Water, Miss, Hit, Marked, Sunk };

struct GameSituation {
    int kind = 4;    // screen kind 1..7
    int originX = 0; // page position of the anchor picture's centre
    int originY = 0;
    // Which alternative anchor picture is drawn, counted in its trial order:
    // kind 3 (182, 189), kind 4 (157, 176, 179), kind 5 (998, 997, 996),
    // kind 7 (173, 174, 213). Ignored by the kinds with a single anchor.
    int anchorVariant = 0;
    // elements[i]: element i is on screen. Used by kind 6 (0), 1 (1), 2 (2),
    // 3 (9, 10) and 4 (3..6 overlay buttons, 13..18 fleet bars of the ships
    // still afloat, 19 and 20 the two turn lamps, 21 banner, 22..30 weapon
    // icons). Elements 7 and 8 are the anchors of kinds 7 and 5 and always drawn.
    std::array<bool, kScreenStateLength> elements{};
    // elementVariants[i]: alternative picture of element i, in trial order
    // (0 for the first). Elements 0, 3, 4, 5, 6, 9, 10.
    std::array<int, kScreenStateLength> elementVariants{};
    // Opponent's grid on kind 4, index row * 10 + column.
    std::array<CellState, 100> cells{};
    // Kind 5: the dark label plate and the orange rim of Play Again; without
    // either the button is a plain yellow one that the reader must not take.
    bool playAgainLabel = true;
    bool playAgainRim = true;
    // Kind 5: the numbers shown above Play Again, white on black (0 or more).
    int score = 0;
    int tokens = 0;
};

// A situation of the given kind at its default origin, showing what that
// screen normally shows (its buttons; on the board, all ships afloat, the
// player's turn, untouched water).
GameSituation DefaultSituation(int kind);

// The default origin of each kind; every rectangle the reader uses on that
// kind lies inside the page.
void DefaultOrigin(int kind, int& originX, int& originY);

// True when every rectangle the reader derives from this origin for this kind
// (anchor, elements, grid, counters) lies inside the page.
bool OriginFitsPage(int kind, int originX, int originY);

// Both turn lamps on (the player's turn) or off.
void SetPlayerTurn(GameSituation& situation, bool playersTurn);

// Draws the 848 x 600 page (24 bits) of the situation into page.
void PaintGamePage(const GameSituation& situation, CxImage& page);

// The page as a browser draws it on a screen scaled by `scale` (1.25 for
// 125 %): the 100 % page smoothly scaled, 848 x 600 at 1.25 being 1060 x 750.
// Page point (x, y) lands near (x * scale, y * scale).
void PaintGamePage(const GameSituation& situation, double scale, CxImage& page);

// Where element i's picture is drawn on the page for this situation; empty
// when the element is not drawn.
PageRect ElementPicture(const GameSituation& situation, int position);

// The sample rectangle of a grid cell on the board screen (the reader counts
// marker colours in it).
PageRect CellRect(int originX, int originY, int row, int column);

// The game page's home button, drawn at the page's top right on every kind.
PageRect HomeButtonRect();

// A browser window picture of width x height pixels (its outer size): frame,
// title bar, tab strip and address bar, with the page at (pageLeft, pageTop)
// of the window, clipped where it reaches beyond the window.
void PaintBrowserWindow(const CxImage& page, int width, int height, int pageLeft, int pageTop,
                        CxImage& window);

} // namespace sim
