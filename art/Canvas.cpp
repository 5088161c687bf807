#include "art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Share of a pixel covered by a shape whose edge lies `distance` outside the
// pixel's centre (negative inside), for a one-pixel smoothing band.
int CoverageAlpha(double insideBy)
{
    double a = insideBy + 0.5;
    if (a <= 0)
        return 0;
    if (a >= 1)
        return 255;
    return int(std::lround(a * 255));
}

// How far the pixel centre (px, py) lies inside a rounded rectangle.
double RoundRectInside(double px, double py, int left, int top, int right, int bottom, int radius)
{
    double l = left - 0.5, t = top - 0.5, r = right + 0.5, b = bottom + 0.5;
    double cx = std::clamp(px, l + radius, r - radius);
    double cy = std::clamp(py, t + radius, b - radius);
    double dx = px - cx, dy = py - cy;
    if (dx == 0 && dy == 0)
        return std::min({px - l, r - px, py - t, b - py});
    return radius - std::sqrt(dx * dx + dy * dy);
}

} // namespace

Canvas::Canvas(CxImage& image)
    : m_image(image), m_width(image.IsValid() ? image.Width() : 0), m_height(image.IsValid() ? image.Height() : 0)
{
    if (image.BitsPerPixel() != 24)
        m_width = m_height = 0;
}

uint8_t* Canvas::PixelPointer(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return nullptr;
    return m_image.RowBits(uint32_t(m_height - 1 - y)) + 3 * x;
}

void Canvas::Set(int x, int y, uint32_t colour)
{
    if (uint8_t* p = PixelPointer(x, y)) {
        p[0] = BlueOf(colour);
        p[1] = GreenOf(colour);
        p[2] = RedOf(colour);
    }
}

uint32_t Canvas::Get(int x, int y) const
{
    const uint8_t* p = PixelPointer(x, y);
    return p ? RgbColour(p[2], p[1], p[0]) : 0;
}

void Canvas::Blend(int x, int y, uint32_t colour, int alpha)
{
    if (alpha <= 0)
        return;
    if (alpha >= 255) {
        Set(x, y, colour);
        return;
    }
    if (PixelPointer(x, y))
        Set(x, y, Mix(Get(x, y), colour, alpha));
}

void Canvas::Fill(uint32_t colour) { FillRect(0, 0, m_width - 1, m_height - 1, colour); }

void Canvas::FillRect(int left, int top, int right, int bottom, uint32_t colour)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_width - 1);
    bottom = std::min(bottom, m_height - 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            Set(x, y, colour);
}

void Canvas::FrameRect(int left, int top, int right, int bottom, uint32_t colour)
{
    FillRect(left, top, right, top, colour);
    FillRect(left, bottom, right, bottom, colour);
    FillRect(left, top, left, bottom, colour);
    FillRect(right, top, right, bottom, colour);
}

void Canvas::FillRoundRect(int left, int top, int right, int bottom, int radius, uint32_t colour)
{
    FillRoundRectGradient(left, top, right, bottom, radius, colour, colour);
}

void Canvas::FillRoundRectGradient(int left, int top, int right, int bottom, int radius, uint32_t topColour,
                                   uint32_t bottomColour)
{
    int span = std::max(bottom - top, 1);
    for (int y = top; y <= bottom; ++y) {
        uint32_t colour = Mix(topColour, bottomColour, (y - top) * 255 / span);
        for (int x = left; x <= right; ++x)
            Blend(x, y, colour, CoverageAlpha(RoundRectInside(x, y, left, top, right, bottom, radius)));
    }
}

void Canvas::VerticalGradient(int left, int top, int right, int bottom, uint32_t topColour, uint32_t bottomColour)
{
    int span = std::max(bottom - top, 1);
    for (int y = top; y <= bottom; ++y)
        FillRect(left, y, right, y, Mix(topColour, bottomColour, (y - top) * 255 / span));
}

void Canvas::FillDisc(double cx, double cy, double radius, uint32_t colour)
{
    int x0 = int(std::floor(cx - radius - 1)), x1 = int(std::ceil(cx + radius + 1));
    int y0 = int(std::floor(cy - radius - 1)), y1 = int(std::ceil(cy + radius + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            Blend(x, y, colour, CoverageAlpha(radius - std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy))));
}

void Canvas::Ring(double cx, double cy, double radius, double width, uint32_t colour)
{
    int x0 = int(std::floor(cx - radius - 1)), x1 = int(std::ceil(cx + radius + 1));
    int y0 = int(std::floor(cy - radius - 1)), y1 = int(std::ceil(cy + radius + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
            double inside = std::min(radius - d, d - (radius - width));
            Blend(x, y, colour, CoverageAlpha(inside));
        }
}

void Canvas::Line(int x0, int y0, int x1, int y1, uint32_t colour)
{
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Set(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Canvas::FillTriangle(double x0, double y0, double x1, double y1, double x2, double y2, uint32_t colour)
{
    auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    double area = edge(x0, y0, x1, y1, x2, y2);
    if (area == 0)
        return;
    int left = int(std::floor(std::min({x0, x1, x2}))), right = int(std::ceil(std::max({x0, x1, x2})));
    int top = int(std::floor(std::min({y0, y1, y2}))), bottom = int(std::ceil(std::max({y0, y1, y2})));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            int covered = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    double px = x - 0.375 + sx * 0.25, py = y - 0.375 + sy * 0.25;
                    double a = edge(x0, y0, x1, y1, px, py) / area;
                    double b = edge(x1, y1, x2, y2, px, py) / area;
                    double c = edge(x2, y2, x0, y0, px, py) / area;
                    if (a >= 0 && b >= 0 && c >= 0)
                        ++covered;
                }
            Blend(x, y, colour, covered * 255 / 16);
        }
}

void Canvas::Blit(const CxImage& source, int x, int y)
{
    if (!source.IsValid() || source.BitsPerPixel() != 24)
        return;
    const int h = source.Height(), w = source.Width();
    for (int j = 0; j < h; ++j) {
        const uint8_t* row = source.RowBits(uint32_t(h - 1 - j));
        for (int i = 0; i < w; ++i)
            Set(x + i, y + j, RgbColour(row[3 * i + 2], row[3 * i + 1], row[3 * i]));
    }
}

uint32_t Mix(uint32_t a, uint32_t b, int alphaOfB)
{
    alphaOfB = Clamp255(alphaOfB);
    auto channel = [alphaOfB](int ca, int cb) { return (ca * (255 - alphaOfB) + cb * alphaOfB + 127) / 255; };
    return RgbColour(uint8_t(channel(RedOf(a), RedOf(b))), uint8_t(channel(GreenOf(a), GreenOf(b))),
                     uint8_t(channel(BlueOf(a), BlueOf(b))));
}

uint32_t Shade(uint32_t colour, int delta)
{
    return RgbColour(uint8_t(Clamp255(RedOf(colour) + delta)), uint8_t(Clamp255(GreenOf(colour) + delta)),
                     uint8_t(Clamp255(BlueOf(colour) + delta)));
}

int Noise(int x, int y, uint32_t seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return int((h ^ (h >> 16)) & 0xFF);
}

CxImage MakeImage(int width, int height, uint32_t colour)
{
    CxImage image;
    image.Create(uint32_t(width), uint32_t(height), 24);
    if (image.IsValid()) {
        // Zero the row padding too, so that files are reproducible.
        for (int row = 0; row < height; ++row)
            std::fill(image.RowBits(uint32_t(row)), image.RowBits(uint32_t(row)) + image.RowStride(), uint8_t(0));
        Canvas(image).Fill(colour);
    }
    return image;
}

CxImage Crop(const CxImage& source, int left, int top, int width, int height)
{
    CxImage out = MakeImage(width, height, 0);
    Canvas from(const_cast<CxImage&>(source));
    Canvas to(out);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            to.Set(x, y, from.Get(left + x, top + y));
    return out;
}

} // namespace art
