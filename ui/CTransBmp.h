#pragma once
// A bitmap that draws itself with pure white transparent, at its own size
// or stretched. Masks and work bitmaps are made on each draw: it serves a
// handful of small pictures per paint.

#include "ui/framework/GdiHandles.h"

class CxImage;

class CTransBmp : public CBitmapHandle {
public:
    CTransBmp() = default;
    explicit CTransBmp(HBITMAP bitmap) : CBitmapHandle(bitmap) {}
    // A device bitmap holding the image's pixels; empty for an empty image.
    static CTransBmp FromImage(const CxImage& image);

    // Width and height in pixels; 0 x 0 when empty.
    SIZE GetSize() const;
    // A monochrome bitmap of the same size: 1 where the pixel is pure white
    // RGB(255, 255, 255), 0 elsewhere.
    CBitmapHandle CreateMask(HDC dc) const;
    // Draws at natural size with the top-left corner at (x, y).
    void Draw(HDC dc, int x, int y) const;
    // Draws the whole bitmap scaled into (x, y, width, height).
    void DrawStretched(HDC dc, int x, int y, int width, int height) const;

private:
    void DrawMasked(HDC dc, int x, int y, int width, int height) const;
};
