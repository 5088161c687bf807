#pragma once
// Drawing on a 24-bit CxImage with y counted from the top: the few
// primitives the art and the scene renderer need. Everything is clipped to
// the image; colours are 0x00BBGGRR values.

#include "image/CxImage.h"

#include <cstdint>

namespace art {

class Canvas {
public:
    // Draws into image, which must be 24-bit; the canvas does not own it.
    explicit Canvas(CxImage& image);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    void Set(int x, int y, uint32_t colour);
    uint32_t Get(int x, int y) const;
    // Mixes colour over the pixel; alpha 0 keeps the pixel, 255 replaces it.
    void Blend(int x, int y, uint32_t colour, int alpha);

    void Fill(uint32_t colour);
    void FillRect(int left, int top, int right, int bottom, uint32_t colour); // inclusive
    void FrameRect(int left, int top, int right, int bottom, uint32_t colour);
    // Rounded rectangle with edge smoothing against what is beneath.
    void FillRoundRect(int left, int top, int right, int bottom, int radius, uint32_t colour);
    // Top-to-bottom gradient clipped to a rounded rectangle.
    void FillRoundRectGradient(int left, int top, int right, int bottom, int radius, uint32_t topColour,
                               uint32_t bottomColour);
    void VerticalGradient(int left, int top, int right, int bottom, uint32_t topColour, uint32_t bottomColour);
    void FillDisc(double cx, double cy, double radius, uint32_t colour);
    void Ring(double cx, double cy, double radius, double width, uint32_t colour);
    void Line(int x0, int y0, int x1, int y1, uint32_t colour);
    // Filled triangle with smoothed edges.
    void FillTriangle(double x0, double y0, double x1, double y1, double x2, double y2, uint32_t colour);

    // Copies source (24-bit) with its top-left corner at (x, y).
    void Blit(const CxImage& source, int x, int y);

private:
    uint8_t* PixelPointer(int x, int y) const;

    CxImage& m_image;
    int m_width;
    int m_height;
};

// Colour arithmetic.
uint32_t Mix(uint32_t a, uint32_t b, int alphaOfB); // alpha 0..255
uint32_t Shade(uint32_t colour, int delta);         // adds delta to every channel, clamped

// A deterministic pseudo-random value 0..255 for a pixel and a seed.
int Noise(int x, int y, uint32_t seed);

// A fresh 24-bit image filled with one colour.
CxImage MakeImage(int width, int height, uint32_t colour);
// A copy of the rectangle (left, top, width x height) of a 24-bit image.
CxImage Crop(const CxImage& source, int left, int top, int width, int height);

} // namespace art
