#pragma once
// Small pictures for the pixel routines' tests and benchmarks. Coordinates
// here count y from the top row, as the routines do.

#include "image/CxImage.h"
#include "pixels/Geometry.h"
#include "pixels/TemplateStore.h"
#include "pixels/WindowCapture.h"

#include <cstdint>
#include <map>
#include <utility>

namespace fixtures {

inline void Put(CxImage& image, int32_t x, int32_t y, uint32_t colour)
{
    image.SetPixelAt(x, image.Height() - 1 - y, colour);
}

inline uint32_t Get(const CxImage& image, int32_t x, int32_t y)
{
    RgbQuad q = image.PixelAt(x, image.Height() - 1 - y);
    return RgbColour(q.red, q.green, q.blue);
}

inline void Fill(CxImage& image, const Rect& r, uint32_t colour)
{
    for (int32_t y = r.top; y <= r.bottom; ++y)
        for (int32_t x = r.left; x <= r.right; ++x)
            Put(image, x, y, colour);
}

inline CxImage Solid(int32_t width, int32_t height, uint32_t colour)
{
    CxImage image;
    image.Create(uint32_t(width), uint32_t(height), 24);
    Fill(image, Rect{0, 0, width - 1, height - 1}, colour);
    return image;
}

// A picture of pseudo-random colours, the same for the same seed.
inline CxImage Noise(int32_t width, int32_t height, uint32_t seed)
{
    CxImage image;
    image.Create(uint32_t(width), uint32_t(height), 24);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            Put(image, x, y, (seed >> 8) & 0xFFFFFF);
        }
    return image;
}

// Copies `picture` into `image` with its top-left corner at (x, y).
inline void Paste(CxImage& image, const CxImage& picture, int32_t x, int32_t y)
{
    for (int32_t j = 0; j < picture.Height(); ++j)
        for (int32_t i = 0; i < picture.Width(); ++i)
            Put(image, x + i, y + j, Get(picture, i, j));
}

// Installs a capture for one test and leaves no capture behind.
class ScopedCapture {
public:
    explicit ScopedCapture(CxImage capture) { windowCapture = std::move(capture); }
    ~ScopedCapture() { windowCapture.Free(); }
    ScopedCapture(const ScopedCapture&) = delete;
    ScopedCapture& operator=(const ScopedCapture&) = delete;
};

// Serves templates from memory by id while it lives; ids it lacks fail.
class ScopedTemplates {
public:
    ScopedTemplates()
    {
        SetTemplateSource([this](int id, CxImage& out) {
            auto it = templates.find(id);
            if (it == templates.end())
                return false;
            out = it->second;
            return true;
        });
    }
    ~ScopedTemplates() { SetTemplateSource(nullptr); }
    ScopedTemplates(const ScopedTemplates&) = delete;
    ScopedTemplates& operator=(const ScopedTemplates&) = delete;

    std::map<int, CxImage> templates;
};

} // namespace fixtures
