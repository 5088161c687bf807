#pragma once
// The pictures of the game's pages, each drawn around its hot point: the
// point at which the screen reader finds the centre of the picture's
// template. The game templates are cut out of these pictures and the scene
// renderer draws the same pictures, so a drawn page always holds its
// templates pixel for pixel. Every picture paints its own backdrop under the
// part its templates cover, so a cut-out never depends on what lies beneath.

#include "art/Canvas.h"

namespace art {

// The game page's home button: a white house on dark blue, 23 x 23.
void DrawHomeButton(Canvas& canvas, int cx, int cy);

// Kind 1: the blue welcome panel whose top-left corner is the anchor (994);
// the panel reaches 330 x 230 pixels right of and below the origin.
void DrawWelcomePanel(Canvas& canvas, int x0, int y0);
// The yellow square Play button (995) at the left end of its bar.
void DrawSquareButton(Canvas& canvas, int hx, int hy);

// Kind 2: a message box whose grey-green inner frame has its top-left corner
// at the origin (204), with a title strip above.
void DrawMessageBox(Canvas& canvas, int x0, int y0);
// The red OK button (205), 37 x 17, centred on the hot point.
void DrawOkButton(Canvas& canvas, int hx, int hy);

// Kind 3: the blue round badge whose upper-left edge is the anchor (182, 189).
void DrawRoundBadge(Canvas& canvas, int x0, int y0, int variant);

// Red buttons with a rim and a label. Styles tell the buttons of the game
// apart; variant 1 is the brighter hover look.
enum class RedButton {
    Continue, // kind 6, position 0 (172, 175)
    Fleet,    // kind 3, position 10 (183, 184)
    Ships,    // kind 3, position 9 (185, 186)
    Retreat,  // kind 4, position 3 (197, 198): a dark red patterned plate
    Salvo,    // kind 4, position 4 (187, 188): gold rim
    Reveal,   // kind 4, position 5 (180, 181): blue rim
    Repair,   // kind 4, position 6 (177, 178): white rim
};
// Each style has its own size; the backdrop and shadow reach 3 pixels
// further on every side.
void RedButtonSize(RedButton style, int& width, int& height);
void DrawRedButton(Canvas& canvas, RedButton style, int variant, int left, int top);

// Kind 4: the frame of the fleet panel whose top-left corner is the anchor
// (157 dark red, 176 dark green, 179 dark red with a gold line).
void DrawFleetPanelFrame(Canvas& canvas, int x0, int y0, int variant);

// Kind 5: the Play Again button, its left end on the hot point (998, 997,
// 996 by variant). label: the dark plate with the lettering; rim: the
// orange lip under the button.
void DrawPlayAgainButton(Canvas& canvas, int hx, int hy, int variant, bool label, bool rim);

// Kind 6: the grey stone plate, textured relative to the origin (171).
void DrawStonePlate(Canvas& canvas, int x0, int y0, int left, int top, int right, int bottom);

// Kind 7: the bar button, its left part on the hot point (173, 174 yellow,
// 213 light blue).
void DrawBarButton(Canvas& canvas, int hx, int hy, int variant);

// A small sea grid of 10 x 10 cells of `cell` pixels with grey ships on it.
struct ShipOnGrid {
    int row, col, length;
    bool across;
};
void DrawShipGrid(Canvas& canvas, int left, int top, int cell, const ShipOnGrid* ships, int shipCount);

// A rounded panel with a one-pixel border.
void DrawBorderedPanel(Canvas& canvas, int left, int top, int right, int bottom, int radius, uint32_t border,
                       uint32_t fill);

// Fleet bars: black segments between white gaps, 4 pixels high, top-left at
// (x, y). The width (19, 32, 34, 46, 47 or 66) tells which ship's bar it is
// and so its segments; a sunk ship's bar is drawn in red.
void DrawFleetBar(Canvas& canvas, int x, int y, int width, bool afloat);

// A 7 x 7 turn lamp with its top-left at (x, y): shade 0 (191) or 1 (190);
// off draws the dark lamp.
void DrawTurnLamp(Canvas& canvas, int x, int y, int shade, bool on);

// The ochre weapon banner with the top-left of its patch (201) at (x, y).
void DrawWeaponBanner(Canvas& canvas, int x, int y);

// The icon of the weapon at state position element::kFirstWeapon ..
// element::kLastWeapon, centred on (cx, cy).
void DrawWeaponIcon(Canvas& canvas, int position, int cx, int cy);

} // namespace art
