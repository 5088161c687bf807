#pragma once
// A counter drawn at a display scale other than 100 %, brought back to the
// 100 % picture the digit templates describe.
//
// The browser draws the page smoothly scaled, so a digit's one-pixel strokes
// land between screen pixels and blend with the black around them. Sampling
// the capture at the centres of the page pixels undoes most of that; where
// exactly those centres lie is known only to a pixel or so (the origin is
// the screen pixel holding the origin page pixel's centre, found by a smooth
// anchor search), so the caller reads the picture at each placement that
// may be the page's and keeps what most of them agree on.

#include "image/CxImage.h"
#include "pixels/Geometry.h"

#include <cstdint>
#include <vector>

// The shifts, in screen pixels, of the origin page pixel's centre from the
// screen pixel found for it that are worth a reading: from -1.5 to 1.5 in
// eighths of a pixel (the same along both axes).
std::vector<double> PlacementShifts();

// The 100 % rectangle `layout` (page pixels relative to the origin page
// pixel, edges inclusive) of a page drawn at `scale` whose origin page pixel
// has its centre at screen pixel `origin` of `capture` shifted by (shiftX,
// shiftY): a 24-bit picture of layout's size in which every pixel is exactly
// `ink` or exactly `paper`: ink where the capture's smooth sample at its
// page pixel's centre lies nearer to ink and, below 120 %, where the sample
// is a ridge of some ink between darker ones. Samples outside the capture
// read as `paper`. Empty for an empty rectangle, an unusable capture or
// scale.
CxImage ResamplePageRect(const CxImage& capture, Point origin, const Rect& layout, double scale, double shiftX,
                         double shiftY, uint32_t ink, uint32_t paper);
