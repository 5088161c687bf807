#include "image/BmpFileReader.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr long kMaxFileSize = 256L << 20; // far above any picture this program uses

} // namespace

bool ReadBmpBytes(const uint8_t* data, size_t size, CxImage& out)
{
    out.Free();
    if (!data || size < kFileHeaderSize + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M')
        return false;
    const uint8_t* info = data + kFileHeaderSize;
    uint32_t pixelOffset = U32(data + 10);
    uint32_t infoSize = U32(info);
    int32_t width = int32_t(U32(info + 4));
    int32_t height = int32_t(U32(info + 8));
    uint16_t planes = U16(info + 12);
    uint16_t bits = U16(info + 14);
    uint32_t compression = U32(info + 16);
    uint32_t coloursUsed = U32(info + 32);

    // Only the plain header and its longer successors; never the old 12-byte core header.
    if (infoSize < kInfoHeaderSize || infoSize > size - kFileHeaderSize)
        return false;
    if (planes != 1 || compression != 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 24))
        return false;
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return false;
    bool topDown = height < 0;
    uint32_t rows = uint32_t(topDown ? -height : height);

    uint32_t tableEntries = 0;
    if (bits != 24) {
        tableEntries = coloursUsed ? coloursUsed : (1u << bits);
        if (tableEntries > (1u << bits))
            return false;
    }
    uint64_t tableStart = kFileHeaderSize + uint64_t(infoSize);
    if (tableStart + 4ull * tableEntries > size)
        return false;

    uint64_t stride = ((uint64_t(uint32_t(width)) * bits + 31) / 32) * 4;
    if (pixelOffset > size || stride * rows > size - pixelOffset)
        return false;

    if (!out.Create(uint32_t(width), rows, bits))
        return false;
    for (uint32_t i = 0; i < tableEntries; ++i) {
        const uint8_t* entry = data + tableStart + 4 * i;
        out.SetPaletteColour(i, RgbQuad{entry[0], entry[1], entry[2], 0});
    }
    for (uint32_t r = 0; r < rows; ++r) {
        const uint8_t* source = data + pixelOffset + r * stride;
        std::memcpy(out.RowBits(topDown ? rows - 1 - r : r), source, size_t(stride));
    }
    return true;
}

bool ReadBmpFile(const char* path, CxImage& out)
{
    out.Free();
    if (!path)
        return false;
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    std::vector<uint8_t> bytes;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0)
        size = std::ftell(f);
    if (size > 0 && size <= kMaxFileSize && std::fseek(f, 0, SEEK_SET) == 0) {
        bytes.resize(size_t(size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    }
    std::fclose(f);
    return ReadBmpBytes(bytes.data(), bytes.size(), out);
}
