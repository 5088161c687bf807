#include "pixels/ImageChecksum.h"

#include "pixels/PixelRows.h"

#include <array>

namespace {

// The table of the reflected CRC-32 polynomial 0xEDB88320.
std::array<uint32_t, 256> MakeTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

} // namespace

bool ImageChecksum(const CxImage& image, uint32_t& sum)
{
    static const std::array<uint32_t, 256> table = MakeTable();
    sum = 0xFFFFFFFFu;
    PixelRows rows;
    if (!TopDownRows(image, rows))
        return false;
    for (int32_t y = 0; y < rows.height; ++y) {
        const uint8_t* p = rows.Row(y);
        for (int32_t i = 0; i < 3 * rows.width; ++i)
            sum = ~(table[(sum ^ p[i]) & 0xFF] ^ (sum >> 8));
    }
    return true;
}
