// Feeds random pictures, rectangles, colours and tolerances through the pixel
// routines and the counter recogniser, and random bytes through the BMP
// reader. Besides crashes and sanitizer reports it stops on results that
// contradict each other (a point outside its region, a count above the
// region's size, a search that answers differently on a copy of its region).
#include "image/BmpFileReader.h"
#include "pixels/ColourSearch.h"
#include "pixels/ImageChecksum.h"
#include "pixels/TemplateSearch.h"
#include "pixels/WindowCapture.h"
#include "textrecog/GlyphMatch.h"
#include "textrecog/GlyphTemplates.h"
#include "textrecog/TextRecog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Reads the input a byte at a time; zeros once it runs out.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    int32_t Range(int32_t low, int32_t high) { return low + int32_t(Byte() % uint32_t(high - low + 1)); }
    uint32_t Colour() { return uint32_t(Byte()) | uint32_t(Byte()) << 8 | uint32_t(Byte()) << 16; }
    Rect Area(int32_t width, int32_t height)
    {
        int32_t l = Range(-8, width + 8), t = Range(-8, height + 8);
        return Rect{l, t, l + Range(-2, width), t + Range(-2, height)};
    }

    // A picture whose pixels come from a few colours, so that matches happen.
    CxImage Picture(int32_t maxWidth, int32_t maxHeight)
    {
        CxImage image;
        uint8_t kind = Byte();
        int32_t width = Range(1, maxWidth), height = Range(1, maxHeight);
        uint32_t bits = (kind & 7) == 0 ? 8 : ((kind & 7) == 1 ? 1 : 24);
        if (!image.Create(uint32_t(width), uint32_t(height), bits))
            return image;
        uint32_t palette[4] = {Colour(), Colour(), 0xFFFFFF, 0};
        for (uint32_t i = 0; i < image.ColourCount() && i < 4; ++i)
            image.SetPaletteColour(i, RgbQuad{BlueOf(palette[i]), GreenOf(palette[i]), RedOf(palette[i]), 0});
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                image.SetPixelAt(x, y, palette[Byte() & 3]);
        return image;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool Inside(const Point& p, const Rect& r)
{
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

void TemplateSearches(Input& in, int tolerance)
{
    CxImage templ = in.Picture(12, 12);
    Rect region = in.Area(windowCapture.Width(), windowCapture.Height());
    int percent = in.Range(-10, 120);

    Point strict{-7, -7}, loose{-7, -7};
    bool foundStrict = FindTemplate(templ, region, tolerance, strict);
    bool foundLoose = FindTemplateLoose(templ, region, tolerance, loose, percent);
    Check(foundStrict ? Inside(strict, region) : strict == Point({-7, -7}));
    Check(foundLoose ? Inside(loose, region) : loose == Point({-7, -7}));
    if (foundStrict && percent >= 0)
        Check(foundLoose); // whatever fits strictly fits loosely

    // The same search on a copy of the region gives the same answer, shifted.
    CxImage capture = windowCapture;
    CxImage copy = CaptureRegion(region);
    if (!copy.IsValid())
        return;
    windowCapture = copy;
    Point again{-7, -7};
    bool foundAgain = FindTemplate(templ, Rect{0, 0, copy.Width() - 1, copy.Height() - 1}, tolerance, again);
    windowCapture = std::move(capture);
    Check(foundAgain == foundStrict);
    if (foundAgain)
        Check(again.x + region.left == strict.x && again.y + region.top == strict.y);
}

void ColourRoutines(Input& in, int searchTolerance)
{
    uint32_t colour = in.Colour();
    int tolerance = in.Range(-2, 260);
    Rect region = in.Area(windowCapture.Width(), windowCapture.Height());
    int count = CountColour(colour, region, tolerance);
    Check(count >= 0);
    if (region.Width() > 0 && region.Height() > 0)
        Check(int64_t(count) <= region.Width() * region.Height());
    else
        Check(count == 0);

    CxImage picture = CaptureRegion(region);
    Point found{-7, -7};
    Rect range{in.Range(-4, 40), in.Range(-4, 40), in.Range(-4, 40), in.Range(-4, 40)};
    if (FindColour(picture, colour, range, searchTolerance, in.Byte() & 1, found))
        Check(found.x >= 0 && found.x < picture.Width() && found.y >= 0 && found.y < picture.Height());

    uint32_t sum;
    bool summed = ImageChecksum(picture, sum);
    Check(summed == picture.IsValid());
    bool kept = ThresholdImage(picture, colour, in.Colour(), tolerance);
    Check(!kept || picture.IsValid());
}

void Reading(Input& in)
{
    TextRecog recog;
    recog.Init(0, 0, 0, in.Byte() & 1 ? kCounterGlyphSet : in.Range(1990, 2010));
    Rect r = in.Area(windowCapture.Width(), windowCapture.Height());
    std::string text = recog.ReadText(r.left, r.top, r.right, r.bottom, in.Colour(), in.Colour(), false,
                                      in.Range(-1, 80), in.Range(-3, 4), in.Byte() & 1);
    for (char c : text)
        Check(c == '.' || (c >= '0' && c <= '9'));
    TextRecog::ParseNumber(text);
    CxImage glyph = in.Picture(12, 16);
    char c = recog.RecogniseGlyph(glyph, in.Colour(), in.Colour(), in.Range(0, 60));
    Check(c == '.' || (c >= '0' && c <= '9'));
}

void RunLists(const uint8_t* data, size_t size)
{
    // Raw values as a run list: small lengths and row ends, closed by -1.
    std::vector<int32_t> runs;
    for (size_t i = 0; i < size && i < 400; ++i)
        runs.push_back(int32_t(data[i] % 12));
    runs.push_back(-1);
    char c = MatchGlyph(runs, kCounterGlyphSet);
    Check(c == '.' || (c >= '0' && c <= '9'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CxImage decoded;
    if (ReadBmpBytes(data, size, decoded))
        Check(decoded.IsValid() && decoded.Width() > 0 && decoded.Height() > 0);

    Input in(data, size);
    windowCapture = in.Picture(64, 48);
    const int searchTolerance = in.Range(-1, 60);
    TemplateSearches(in, searchTolerance);
    ColourRoutines(in, searchTolerance);
    Reading(in);
    RunLists(data, size);
    windowCapture.Free();
    return 0;
}
