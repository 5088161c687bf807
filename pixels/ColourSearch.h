#pragma once
// Colour tests on 24-bit images. Colours are 0x00BBGGRR values; a pixel
// matches when red, green and blue each differ by at most the tolerance.

#include "image/CxImage.h"
#include "pixels/Geometry.h"

#include <cstdint>

// Pixels of rectangle `region` of windowCapture that match the colour; pixels
// outside the capture are black. 0 for an empty region or capture.
int CountColour(uint32_t colour, const Rect& region, int tolerance);

// The first pixel of `image` matching the colour at the tolerance within
// `range`, whose right and bottom are exclusive here and limited to the
// image. Rows are scanned from the top (or from the bottom), each from the
// left. When the limited range starts at or beyond the image's width or
// height, nothing is searched and `found` is untouched; otherwise `found` is
// the pixel, or (-1, -1) when none matches.
bool FindColour(const CxImage& image, uint32_t colour, const Rect& range, int tolerance, bool fromBottom,
                Point& found);

// Turns every pixel into `keep` when it matches keep within the tolerance and
// into `other` otherwise. True when at least one pixel was kept; false and
// the image unchanged when it is empty or not 24-bit.
bool ThresholdImage(CxImage& image, uint32_t keep, uint32_t other, int tolerance);
