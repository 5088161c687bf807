#pragma once
// The scale a browser draws the game's page at, and the reader's layout in
// that scale. The layout is made for a page of 848 x 600 pixels (100 %); on
// a screen at 125 % the browser draws the same page over 1060 x 750 pixels,
// so every offset from the game's origin, every size and every pixel count
// grows with it.

#include "pixels/Geometry.h"

#include <cstdint>

// The scales tried when the screen's own does not match: the display scales
// Windows offers, then the browser's zoom steps next to 100 %.
constexpr double kCommonScales[] = {1.0, 1.25, 1.5, 1.75, 2.0, 0.9, 1.1};

// The page scale a window's dots per inch suggest: the common scale nearest
// to dpi / 96 (1.0 for an unknown or absurd value).
double ScaleFromDpi(int32_t dpi);

// An offset or length of the 100 % layout at `scale`, to the nearest pixel.
int32_t ScaledOffset(int32_t offset, double scale);

// The 100 % rectangle (left, top, right, bottom), edges inclusive and
// relative to origin, at `scale`: the page area it covers, grown with the
// page, so that at 1.0 it is the rectangle itself.
Rect ScaledRect(Point origin, int32_t left, int32_t top, int32_t right, int32_t bottom, double scale);

// The screen pixels lying wholly inside the same page rectangle, for clicks:
// at another scale than 1.0 a page pixel's edge falls between screen pixels,
// and origin, the screen pixel found to hold the centre of the origin's
// page pixel, is known to a pixel either side. Equal to ScaledRect at 1.0.
Rect InnerScaledRect(Point origin, int32_t left, int32_t top, int32_t right, int32_t bottom, double scale);

// A number of pixels counted over an area of the 100 % page, for the same
// area at `scale` (areas grow with the square); at least 1 when count is.
int32_t ScaledCount(int32_t count, double scale);
