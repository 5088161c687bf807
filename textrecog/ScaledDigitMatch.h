#pragma once
// Reading a counter's digits where the page is drawn, at the page's scale.
//
// Near 100 % (90 %, 110 %) the blank column two neighbouring digits share
// blends into their strokes, so the digits can no longer be cut apart once
// the picture is brought back to 100 %. Here each digit template is drawn at
// the page's scale instead, as the browser smooths the page, and compared
// with the capture itself, digit by digit from the left: the string and its
// sub-pixel placement that explain the capture best are kept, provided the
// fit is close and no other string fits nearly as well.

#include "image/CxImage.h"
#include "pixels/Geometry.h"

#include <cstdint>
#include <string>

// The digits drawn in the 100 % rectangle `layout` (page pixels relative to
// the origin page pixel, edges inclusive) of a page drawn at `scale` whose
// origin page pixel has its centre near screen pixel `origin` of `capture`
// (within a pixel and a half), in `ink` on `paper`, matched with the tallest
// templates of glyph set `setId`. Empty when the rectangle holds no ink, a
// glyph fits no template closely, or the reading is ambiguous.
std::string MatchScaledDigits(const CxImage& capture, Point origin, const Rect& layout, double scale, uint32_t ink,
                              uint32_t paper, int32_t setId);
