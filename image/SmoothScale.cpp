#include "image/SmoothScale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Where each output pixel along one axis reads its source: the lower
// neighbour and the weight (0..256) of the upper one.
struct Tap {
    int32_t low;
    int32_t high;
    int32_t weight;
};

std::vector<Tap> Taps(int32_t sourceLength, int32_t outLength, double scale)
{
    std::vector<Tap> taps(static_cast<size_t>(outLength));
    for (int32_t i = 0; i < outLength; ++i) {
        const double u = std::clamp((i + 0.5) / scale - 0.5, 0.0, double(sourceLength - 1));
        const int32_t low = int32_t(std::floor(u));
        Tap& t = taps[size_t(i)];
        t.low = low;
        t.high = std::min(low + 1, sourceLength - 1);
        t.weight = int32_t(std::lround((u - low) * 256.0));
    }
    return taps;
}

} // namespace

int32_t ScaledLength(int32_t length, double scale)
{
    return std::max<int32_t>(1, int32_t(std::lround(length * scale)));
}

bool ScaleSmooth(const CxImage& source, double scale, CxImage& out)
{
    if (!source.IsValid() || source.BitsPerPixel() != 24 || source.Width() <= 0 || source.Height() <= 0 ||
        !(scale > 0.0)) {
        out.Free();
        return false;
    }
    const int32_t w = ScaledLength(source.Width(), scale);
    const int32_t h = ScaledLength(source.Height(), scale);
    CxImage result;
    result.Create(uint32_t(w), uint32_t(h), 24);
    const std::vector<Tap> columns = Taps(source.Width(), w, scale);
    const std::vector<Tap> rows = Taps(source.Height(), h, scale);

    // Rows are blended top-down in picture terms; the stored rows run
    // bottom-up, so picture row y is stored row height - 1 - y.
    const int32_t sourceHeight = source.Height();
    for (int32_t y = 0; y < h; ++y) {
        const Tap& r = rows[size_t(y)];
        const uint8_t* upper = source.RowBits(uint32_t(sourceHeight - 1 - r.low));
        const uint8_t* lower = source.RowBits(uint32_t(sourceHeight - 1 - r.high));
        uint8_t* target = result.RowBits(uint32_t(h - 1 - y));
        for (int32_t x = 0; x < w; ++x) {
            const Tap& c = columns[size_t(x)];
            for (int k = 0; k < 3; ++k) {
                const int32_t top = upper[3 * c.low + k] * (256 - c.weight) + upper[3 * c.high + k] * c.weight;
                const int32_t bottom = lower[3 * c.low + k] * (256 - c.weight) + lower[3 * c.high + k] * c.weight;
                const int32_t value = top * (256 - r.weight) + bottom * r.weight;
                target[3 * x + k] = uint8_t((value + (1 << 15)) >> 16);
            }
        }
    }
    out = std::move(result);
    return true;
}
