#pragma once
// The one still image of the game window that every test of a locate pass
// reads.

#include "image/CxImage.h"
#include "pixels/Geometry.h"

#include <cstdint>

// The latest copy of the game window's pixels, 24-bit; empty until the first
// capture. Its pixel (x, y) is the window-relative pixel (x, y).
extern CxImage windowCapture;

// A new 24-bit image holding rectangle r of windowCapture (edges inclusive).
// Pixels outside the capture read as black. Empty for an empty rectangle.
CxImage CaptureRegion(const Rect& r);

// The same out of any image: a 24-bit copy of rectangle r of source, black
// outside it (palette images are converted through their colour table).
CxImage CopyRegion(const CxImage& source, const Rect& r);

// True when rectangle r is non-empty and lies wholly inside a 24-bit image.
bool IsInside24BitImage(const CxImage& image, const Rect& r);
