#include "image/CxImage.h"

#include "image/CxFile.h"
#include "image/CxImageBMP.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {
constexpr int32_t kPelsPerMeter = 3780; // 96 dots per inch
constexpr uint32_t kHeaderSize = sizeof(BitmapInfoHeader);
constexpr size_t kMaxLastError = 255;

BitmapInfoHeader EmptyHeader()
{
    BitmapInfoHeader h;
    h.xPelsPerMeter = kPelsPerMeter;
    h.yPelsPerMeter = kPelsPerMeter;
    return h;
}
} // namespace

CxImage::CxImage(uint32_t imageType) : m_header(EmptyHeader()), m_imageType(imageType) {}

CxImage::~CxImage() { Free(); }

CxImage::CxImage(const CxImage& other) : m_header(EmptyHeader()) { *this = other; }

CxImage& CxImage::operator=(const CxImage& other)
{
    if (this == &other)
        return *this;
    if (m_viewSource)
        return *this; // a view keeps pointing at its source
    Free();
    m_imageType = other.m_imageType;
    m_lastError = other.m_lastError;
    m_header = other.m_header;
    if (other.m_block) {
        uint32_t size = other.BlockSize();
        m_block = static_cast<uint8_t*>(std::malloc(size));
        if (!m_block) {
            m_header = EmptyHeader();
            m_rowStride = 0;
            SetLastError("CxImage::Create can't allocate memory");
            return *this;
        }
        std::memcpy(m_block, other.m_block, size);
        m_rowStride = other.m_rowStride;
        m_pixelStart = m_block + (other.m_pixelStart - other.m_block);
    }
    return *this;
}

CxImage::CxImage(CxImage&& other) noexcept : m_header(EmptyHeader()) { *this = std::move(other); }

CxImage& CxImage::operator=(CxImage&& other) noexcept
{
    if (this == &other || m_viewSource)
        return *this;
    if (other.m_viewSource) { // moving a view copies what it shows
        *this = static_cast<const CxImage&>(other);
        return *this;
    }
    Free();
    m_header = other.m_header;
    m_block = other.m_block;
    m_pixelStart = other.m_pixelStart;
    m_rowStride = other.m_rowStride;
    m_imageType = other.m_imageType;
    m_lastError = std::move(other.m_lastError);
    other.m_block = nullptr;
    other.m_pixelStart = nullptr;
    other.m_rowStride = 0;
    other.m_header = EmptyHeader();
    other.m_cacheValid = false;
    m_cacheValid = false;
    return *this;
}

void CxImage::SetLastError(const char* text)
{
    m_lastError.assign(text, std::min(std::strlen(text), kMaxLastError));
}

bool CxImage::Free()
{
    if (m_viewSource)
        return false;
    std::free(m_block);
    m_block = nullptr;
    m_pixelStart = nullptr;
    m_cacheValid = false;
    // An image without a block reads as empty: no stale sizes survive it.
    m_header = EmptyHeader();
    m_rowStride = 0;
    return true;
}

uint8_t* CxImage::Create(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t imageType)
{
    if (!Free())
        return nullptr;
    if (width == 0 || height == 0) {
        SetLastError("CxImage::Create : width and height must be greater than zero");
        return nullptr;
    }
    uint32_t bpp, colours;
    if (bitsPerPixel <= 1) { bpp = 1; colours = 2; }
    else if (bitsPerPixel <= 4) { bpp = 4; colours = 16; }
    else if (bitsPerPixel <= 8) { bpp = 8; colours = 256; }
    else { bpp = 24; colours = 0; }

    // Sizes are computed wide so that absurd requests fail instead of wrapping.
    uint64_t stride = ((uint64_t(width) * bpp + 31) / 32) * 4;
    uint64_t imageSize = stride * height;
    uint64_t total = kHeaderSize + 4ull * colours + imageSize;
    if (width > 0x7fffffffu || height > 0x7fffffffu || total > 0x7fffffffu) {
        SetLastError("CxImage::Create can't allocate memory");
        return nullptr;
    }

    BitmapInfoHeader h = EmptyHeader();
    h.size = kHeaderSize;
    h.width = int32_t(width);
    h.height = int32_t(height);
    h.planes = 1;
    h.bitCount = uint16_t(bpp);
    h.compression = 0;
    h.sizeImage = uint32_t(imageSize);
    h.clrUsed = colours;
    h.clrImportant = 0;

    uint8_t* block = static_cast<uint8_t*>(std::malloc(size_t(total)));
    if (!block) {
        SetLastError("CxImage::Create can't allocate memory");
        return nullptr;
    }
    m_header = h;
    m_imageType = imageType;
    m_rowStride = uint32_t(stride);
    m_block = block;
    std::memset(m_block + kHeaderSize, 0, 4 * colours);
    std::memcpy(m_block, &m_header, kHeaderSize);
    m_pixelStart = m_block + kHeaderSize + 4 * colours;
    m_cacheValid = false;
    return m_block;
}

uint32_t CxImage::BlockSize() const
{
    return m_block ? kHeaderSize + 4 * m_header.clrUsed + m_header.sizeImage : 0;
}

RgbQuad* CxImage::ColourTable() const
{
    return m_block ? reinterpret_cast<RgbQuad*>(m_block + kHeaderSize) : nullptr;
}

uint8_t* CxImage::RowBits(uint32_t row) const
{
    if (!m_block || row >= uint32_t(m_header.height))
        return nullptr;
    return m_pixelStart + size_t(row) * m_rowStride;
}

RgbQuad CxImage::PixelAt(int32_t x, int32_t y) const
{
    if (!m_block)
        return m_backgroundColour;
    if (x < 0 || y < 0 || x >= m_header.width || y >= m_header.height)
        x = y = 0;
    const uint8_t* row = m_pixelStart + size_t(y) * m_rowStride;
    if (HasPalette()) {
        uint32_t index;
        switch (m_header.bitCount) {
        case 1: index = (row[x >> 3] >> (7 - (x & 7))) & 1; break;
        case 4: index = (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15; break;
        default: index = row[x]; break;
        }
        return PaletteColour(index);
    }
    RgbQuad q;
    q.blue = row[3 * x];
    q.green = row[3 * x + 1];
    q.red = row[3 * x + 2];
    q.reserved = m_backgroundColour.reserved;
    return q;
}

uint8_t CxImage::NearestIndex(uint32_t colour)
{
    if (m_cacheValid && m_cachedColour == colour)
        return m_cachedIndex;
    const RgbQuad* table = ColourTable();
    uint32_t n = m_header.clrImportant ? m_header.clrImportant : m_header.clrUsed;
    if (n > m_header.clrUsed)
        n = m_header.clrUsed;
    int r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
    uint32_t best = 0;
    long bestDistance = -1;
    for (uint32_t i = 0; i < n; ++i) {
        long dr = table[i].red - r, dg = table[i].green - g, db = table[i].blue - b;
        long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
            if (d == 0)
                break;
        }
    }
    m_cachedColour = colour;
    m_cachedIndex = uint8_t(best);
    m_cacheValid = true;
    return m_cachedIndex;
}

void CxImage::SetPixelAt(int32_t x, int32_t y, uint32_t colour)
{
    if (!m_block || x < 0 || y < 0 || x >= m_header.width || y >= m_header.height)
        return;
    uint8_t* row = m_pixelStart + size_t(y) * m_rowStride;
    if (!HasPalette()) {
        row[3 * x] = BlueOf(colour);
        row[3 * x + 1] = GreenOf(colour);
        row[3 * x + 2] = RedOf(colour);
        return;
    }
    uint8_t index = NearestIndex(colour);
    switch (m_header.bitCount) {
    case 1: {
        uint8_t mask = uint8_t(0x80 >> (x & 7));
        row[x >> 3] = uint8_t((row[x >> 3] & ~mask) | (index ? mask : 0));
        break;
    }
    case 4: {
        uint8_t& byte = row[x >> 1];
        byte = (x & 1) ? uint8_t((byte & 0xF0) | (index & 15)) : uint8_t((byte & 0x0F) | (index << 4));
        break;
    }
    default: row[x] = index; break;
    }
}

RgbQuad CxImage::PaletteColour(uint32_t index) const
{
    if (!m_block || index >= m_header.clrUsed)
        return RgbQuad{};
    return ColourTable()[index];
}

void CxImage::SetPaletteColour(uint32_t index, RgbQuad colour)
{
    if (!m_block || index >= m_header.clrUsed)
        return;
    colour.reserved = 0;
    ColourTable()[index] = colour;
    m_cacheValid = false;
}

void CxImage::MakeViewOf(const CxImage& source)
{
    Free();
    m_header = source.m_header;
    m_block = source.m_block;
    m_pixelStart = source.m_pixelStart;
    m_rowStride = source.m_rowStride;
    m_imageType = source.m_imageType;
    m_backgroundIndex = source.m_backgroundIndex;
    m_backgroundColour = source.m_backgroundColour;
    m_viewSource = &source;
}

bool CxImage::Encode(CxFile* file, uint32_t imageType)
{
    if (imageType != CXIMAGE_FORMAT_BMP) {
        SetLastError("Encode: Unknown format");
        return false;
    }
    CxImageBMP encoder(*this);
    if (encoder.Encode(file))
        return true;
    SetLastError(encoder.LastError());
    return false;
}

bool CxImage::SaveFile(const char* path, uint32_t imageType)
{
    if (!path)
        return false;
    FILE* stream = std::fopen(path, "wb");
    if (!stream)
        return false;
    bool ok;
    {
        CxIOFile file(stream, false);
        ok = Encode(&file, imageType);
    }
    // A write that failed (a full disk) is only seen when the stream is closed.
    bool closed = std::fclose(stream) == 0;
    return ok && closed;
}

CxImageBMP::CxImageBMP(const CxImage& source) : CxImage(CXIMAGE_FORMAT_BMP) { MakeViewOf(source); }

bool CxImageBMP::Encode(CxFile* file)
{
    if (!file) {
        SetLastError("null file handler");
        return false;
    }
    if (!m_block) {
        SetLastError("null image!!!");
        return false;
    }
    std::memcpy(m_block, &m_header, kHeaderSize);
    uint32_t tableBytes = 4 * m_header.clrUsed;
    uint32_t offset = 14 + kHeaderSize + tableBytes;
    uint32_t fileSize = offset + m_header.sizeImage;
    uint8_t fileHeader[14] = {'B', 'M',
                              uint8_t(fileSize), uint8_t(fileSize >> 8), uint8_t(fileSize >> 16), uint8_t(fileSize >> 24),
                              0, 0, 0, 0,
                              uint8_t(offset), uint8_t(offset >> 8), uint8_t(offset >> 16), uint8_t(offset >> 24)};
    file->Write(fileHeader, 14, 1);
    file->Write(m_block, BlockSize(), 1);
    return true;
}
