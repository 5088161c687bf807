#include "art/IconArt.h"

#include "art/Canvas.h"

#include <algorithm>
#include <functional>

namespace art {

namespace {

constexpr uint32_t Rgb(int r, int g, int b) { return RgbColour(uint8_t(r), uint8_t(g), uint8_t(b)); }

// Draws shapes twice, in colour over black and in white over black, so that
// the second picture gives each pixel's coverage (its alpha).
class IconPainter {
public:
    explicit IconPainter(int size)
        : m_size(size), m_colour(MakeImage(size, size, 0)), m_alpha(MakeImage(size, size, 0)),
          m_c(m_colour), m_a(m_alpha)
    {
    }
    void Shape(uint32_t colour, const std::function<void(Canvas&, uint32_t)>& draw)
    {
        draw(m_c, colour);
        draw(m_a, Rgb(255, 255, 255));
    }
    IconImage Image() const
    {
        IconImage out;
        out.width = out.height = m_size;
        for (int y = 0; y < m_size; ++y)
            for (int x = 0; x < m_size; ++x) {
                const int a = RedOf(m_a.Get(x, y));
                const uint32_t c = m_c.Get(x, y);
                // Edges were blended over black: undo it.
                auto channel = [a](int v) { return a == 0 ? 0 : std::min(255, v * 255 / a); };
                out.pixels.push_back(uint32_t(a) << 24 | uint32_t(channel(RedOf(c))) << 16 |
                                     uint32_t(channel(GreenOf(c))) << 8 | uint32_t(channel(BlueOf(c))));
            }
        return out;
    }

private:
    int m_size;
    CxImage m_colour, m_alpha;
    Canvas m_c, m_a;
};

IconImage ApplicationPicture(int size)
{
    IconPainter p(size);
    const double s = size / 32.0;
    p.Shape(Rgb(12, 28, 70), [&](Canvas& c, uint32_t col) { c.FillRoundRect(0, 0, size - 1, size - 1, int(6 * s), col); });
    p.Shape(Rgb(30, 86, 170), [&](Canvas& c, uint32_t col) {
        c.FillRoundRect(int(2 * s), int(2 * s), size - 1 - int(2 * s), size - 1 - int(2 * s), int(5 * s), col);
    });
    if (size >= 32)
        p.Shape(Rgb(70, 130, 210), [&](Canvas& c, uint32_t col) {
            for (int k = 8; k < 30; k += 7) {
                c.FillRect(k, 4, k, 27, col);
                c.FillRect(4, k, 27, k, col);
            }
        });
    // A white hull on the water and the red sight over it.
    p.Shape(Rgb(245, 248, 252), [&](Canvas& c, uint32_t col) {
        c.FillTriangle(5 * s, 20 * s, 27 * s, 20 * s, 22 * s, 26 * s, col);
        c.FillTriangle(5 * s, 20 * s, 22 * s, 26 * s, 9 * s, 26 * s, col);
        c.FillRect(int(12 * s), int(15 * s), int(19 * s) - 1, int(20 * s), col);
    });
    p.Shape(Rgb(236, 40, 36), [&](Canvas& c, uint32_t col) {
        c.Ring(16 * s - 0.5 + 6 * s, 11 * s - 0.5, 6.5 * s, 2 * s, col);
        c.FillDisc(16 * s - 0.5 + 6 * s, 11 * s - 0.5, 1.4 * s, col);
    });
    return p.Image();
}

} // namespace

std::vector<uint8_t> EncodeIcon(const std::vector<IconImage>& images)
{
    std::vector<uint8_t> out;
    auto put16 = [&out](uint32_t v) { out.push_back(uint8_t(v)); out.push_back(uint8_t(v >> 8)); };
    auto put32 = [&](uint32_t v) { put16(v & 0xFFFF); put16(v >> 16); };
    put16(0);
    put16(1);
    put16(uint32_t(images.size()));
    uint32_t offset = 6 + 16 * uint32_t(images.size());
    auto maskStride = [](int w) { return uint32_t(((w + 31) / 32) * 4); };
    for (const IconImage& im : images) {
        const uint32_t bytes = 40 + uint32_t(im.width * im.height * 4) + maskStride(im.width) * uint32_t(im.height);
        out.push_back(uint8_t(im.width >= 256 ? 0 : im.width));
        out.push_back(uint8_t(im.height >= 256 ? 0 : im.height));
        out.push_back(0); // no colour table
        out.push_back(0);
        put16(1);  // planes
        put16(32); // bits per pixel
        put32(bytes);
        put32(offset);
        offset += bytes;
    }
    for (const IconImage& im : images) {
        put32(40);
        put32(uint32_t(im.width));
        put32(uint32_t(im.height * 2)); // colour rows and mask rows
        put16(1);
        put16(32);
        put32(0);
        put32(uint32_t(im.width * im.height * 4) + maskStride(im.width) * uint32_t(im.height));
        put32(0);
        put32(0);
        put32(0);
        put32(0);
        for (int y = im.height - 1; y >= 0; --y)
            for (int x = 0; x < im.width; ++x)
                put32(im.pixels[size_t(y * im.width + x)]);
        for (int y = im.height - 1; y >= 0; --y) {
            std::vector<uint8_t> row(maskStride(im.width), 0);
            for (int x = 0; x < im.width; ++x)
                if ((im.pixels[size_t(y * im.width + x)] >> 24) < 128)
                    row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
            out.insert(out.end(), row.begin(), row.end());
        }
    }
    return out;
}

std::vector<uint8_t> DrawApplicationIcon() { return EncodeIcon({ApplicationPicture(32), ApplicationPicture(16)}); }

std::vector<uint8_t> DrawPlayIcon()
{
    IconPainter p(16);
    p.Shape(Rgb(120, 10, 10), [](Canvas& c, uint32_t col) { c.FillTriangle(2.5, 1, 2.5, 15, 15, 8, col); });
    p.Shape(Rgb(230, 36, 30), [](Canvas& c, uint32_t col) { c.FillTriangle(4, 3.6, 4, 12.4, 12.2, 8, col); });
    p.Shape(Rgb(255, 130, 110), [](Canvas& c, uint32_t col) { c.FillTriangle(4.2, 4, 4.2, 7, 7.5, 6, col); });
    return EncodeIcon({p.Image()});
}

std::vector<uint8_t> DrawFolderIcon()
{
    IconPainter p(16);
    p.Shape(Rgb(176, 122, 10), [](Canvas& c, uint32_t col) {
        c.FillRoundRect(1, 2, 6, 5, 1, col);
        c.FillRoundRect(1, 4, 13, 13, 1, col);
    });
    p.Shape(Rgb(214, 162, 30), [](Canvas& c, uint32_t col) { c.FillRect(2, 5, 12, 12, col); });
    // The open flap, tilted forward.
    p.Shape(Rgb(150, 96, 0), [](Canvas& c, uint32_t col) {
        c.FillTriangle(3, 7, 15.5, 7, 13, 13.5, col);
        c.FillTriangle(3, 7, 13, 13.5, 0.5, 13.5, col);
    });
    p.Shape(Rgb(255, 214, 64), [](Canvas& c, uint32_t col) {
        c.FillTriangle(4, 8, 14.4, 8, 12.3, 12.6, col);
        c.FillTriangle(4, 8, 12.3, 12.6, 1.6, 12.6, col);
    });
    return EncodeIcon({p.Image()});
}

} // namespace art
