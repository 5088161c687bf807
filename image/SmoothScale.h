#pragma once
// Smooth resampling of a 24-bit picture, the way a browser draws a page at a
// display scale other than 100 %: every output pixel is the bilinear blend of
// the four source pixels around the point it maps back to.

#include "image/CxImage.h"

#include <cstdint>

// The side of a picture of `length` pixels drawn at `scale`, rounded to the
// nearest pixel (at least 1).
int32_t ScaledLength(int32_t length, double scale);

// out becomes source drawn at scale (both sides ScaledLength). Output pixel x
// samples source point (x + 0.5) / scale - 0.5, so pixel centres line up and
// a picture at 1.0 comes out unchanged. False, out freed, unless source holds
// 24-bit pixels and 0 < scale.
bool ScaleSmooth(const CxImage& source, double scale, CxImage& out);
