#pragma once
// The in-memory device-independent picture: one block holding the 40-byte
// bitmap information header, the colour table and the pixel rows (bottom-up,
// each padded to 4 bytes). Pixel scanners walk RowBits(0) and RowStride()
// directly; PixelAt/SetPixelAt serve palette images and tests.

#include <cstdint>
#include <string>

class CxFile;

#pragma pack(push, 1)
struct BitmapInfoHeader {
    uint32_t size = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
    uint32_t clrUsed = 0;
    uint32_t clrImportant = 0;
};
#pragma pack(pop)
static_assert(sizeof(BitmapInfoHeader) == 40, "bitmap information header is 40 bytes");

struct RgbQuad {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t reserved = 0;
    bool operator==(const RgbQuad& o) const
    {
        return blue == o.blue && green == o.green && red == o.red && reserved == o.reserved;
    }
};

enum : uint32_t { CXIMAGE_FORMAT_UNKNOWN = 0, CXIMAGE_FORMAT_BMP = 1 };

// Win32 colour value 0x00BBGGRR helpers.
constexpr uint32_t RgbColour(uint8_t r, uint8_t g, uint8_t b)
{
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
}
constexpr uint8_t RedOf(uint32_t c) { return uint8_t(c); }
constexpr uint8_t GreenOf(uint32_t c) { return uint8_t(c >> 8); }
constexpr uint8_t BlueOf(uint32_t c) { return uint8_t(c >> 16); }

class CxImage {
public:
    explicit CxImage(uint32_t imageType = CXIMAGE_FORMAT_UNKNOWN);
    virtual ~CxImage();
    // Copies are deep: the copy owns a block of its own (a copy of a view too).
    CxImage(const CxImage& other);
    CxImage& operator=(const CxImage& other);
    CxImage(CxImage&& other) noexcept;
    CxImage& operator=(CxImage&& other) noexcept;

    bool Free();
    uint8_t* Create(uint32_t width, uint32_t height, uint32_t bitsPerPixel,
                    uint32_t imageType = CXIMAGE_FORMAT_UNKNOWN);

    bool IsValid() const { return m_block != nullptr; }
    int32_t Width() const { return m_header.width; }
    int32_t Height() const { return m_header.height; }
    uint32_t RowStride() const { return m_rowStride; }
    uint32_t BitsPerPixel() const { return m_header.bitCount; }
    bool HasPalette() const { return m_header.clrUsed != 0; }
    uint32_t ColourCount() const { return m_header.clrUsed; }
    const BitmapInfoHeader& Header() const { return m_header; }
    uint32_t ImageType() const { return m_imageType; }

    uint8_t* RowBits(uint32_t row) const;
    RgbQuad PixelAt(int32_t x, int32_t y) const;
    void SetPixelAt(int32_t x, int32_t y, uint32_t colour);

    // Colour table access for palette images; out-of-range indexes are ignored / read as black.
    RgbQuad PaletteColour(uint32_t index) const;
    void SetPaletteColour(uint32_t index, RgbQuad colour);

    bool Encode(CxFile* file, uint32_t imageType);
    bool SaveFile(const char* path, uint32_t imageType);
    const char* LastError() const { return m_lastError.c_str(); }

    // Start of the block (header, colour table, pixels) and its length.
    uint8_t* Block() const { return m_block; }
    uint32_t BlockSize() const;

#ifdef _WIN32
    // Device bitmaps, passed as HBITMAP (kept opaque so this header needs no <windows.h>).
    bool FromBitmap(void* bitmap);
    void* ToBitmap() const;
#endif

protected:
    // Makes this image a view that shares the block of source; it never frees that block.
    void MakeViewOf(const CxImage& source);
    void SetLastError(const char* text);

    BitmapInfoHeader m_header;
    uint8_t* m_block = nullptr;
    uint8_t* m_pixelStart = nullptr;
    uint32_t m_rowStride = 0;
    uint32_t m_imageType = CXIMAGE_FORMAT_UNKNOWN;
    std::string m_lastError;
    int32_t m_backgroundIndex = -1;
    RgbQuad m_backgroundColour;
    const CxImage* m_viewSource = nullptr;

private:
    RgbQuad* ColourTable() const;
    uint8_t NearestIndex(uint32_t colour);

    uint32_t m_cachedColour = 0;
    uint8_t m_cachedIndex = 0;
    bool m_cacheValid = false;
};
