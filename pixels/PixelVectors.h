#pragma once
// Compares 24-bit pixels five at a time: one 16-byte SSE2 comparison tells
// which of five pixels (15 bytes) lie further than a tolerance from five
// reference pixels in some channel. Without SSE2 the same answers come from
// the pixel-by-pixel tests of PixelRows.h.
//
// A vector load reads 16 bytes for 15, so reference rows are kept in padded
// buffers (PaddedPixels, OneColour) and picture rows are read by vector only while 16
// bytes remain before the end of the picture's memory.

#include "pixels/PixelRows.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#define KEELMATE_PIXEL_VECTORS 1
#include <emmintrin.h>
#endif

// Pixels a vector comparison covers.
constexpr int32_t kVectorPixels = 5;

// Bit 3i stands for pixel i of five.
constexpr uint32_t kFivePixels = 0x1249;

// The bits of the first `n` of five pixels (0 <= n <= 5).
inline uint32_t FirstPixels(int32_t n)
{
    return ((1u << (3 * n)) - 1) & kFivePixels;
}

// Multiplying by kFivePixels adds the five bits up in bits 12 to 14 (no
// lower sum exceeds 4, so nothing carries into them).
inline int32_t CountPixels(uint32_t bits)
{
    return int32_t(((bits & kFivePixels) * kFivePixels) >> 12 & 7);
}

// Rows of reference pixels with 16 readable bytes after each pixel.
class PaddedPixels {
public:
    // A copy of the rows of a 24-bit picture.
    explicit PaddedPixels(const PixelRows& rows)
        : m_rowBytes(3 * size_t(rows.width)), m_bytes(m_rowBytes * size_t(rows.height) + 16)
    {
        for (int32_t j = 0; j < rows.height; ++j)
            std::memcpy(&m_bytes[m_rowBytes * size_t(j)], rows.Row(j), m_rowBytes);
    }

    const uint8_t* Row(int32_t j) const { return &m_bytes[m_rowBytes * size_t(j)]; }

private:
    size_t m_rowBytes;
    std::vector<uint8_t> m_bytes;
};

// Five pixels of one colour, padded to a vector: the reference for a whole
// row of that colour, since a row is compared five pixels at a time.
struct OneColour {
    uint8_t bytes[16] = {};

    explicit OneColour(const uint8_t bgr[3])
    {
        for (int32_t i = 0; i < kVectorPixels; ++i)
            std::memcpy(bytes + 3 * i, bgr, 3);
    }
};

// Tells which picture pixels are further than `tolerance` (0 to 255) from
// their reference pixels, reading the picture no further than `readableEnd`.
class FarPixelTest {
public:
    FarPixelTest(int tolerance, const uint8_t* readableEnd) : m_tolerance(tolerance), m_readableEnd(readableEnd)
    {
#ifdef KEELMATE_PIXEL_VECTORS
        m_toleranceVector = _mm_set1_epi8(static_cast<char>(static_cast<uint8_t>(tolerance)));
#endif
    }

    // Whether a vector may be loaded from `pixels`.
    bool CanLoad(const uint8_t* pixels) const
    {
#ifdef KEELMATE_PIXEL_VECTORS
        return m_readableEnd - pixels >= 16;
#else
        (void)pixels;
        return false;
#endif
    }

    // Of the five pixels at `pixels` and `reference`, the far ones as
    // kFivePixels bits. Only when CanLoad(pixels).
    uint32_t FarOfFive(const uint8_t* pixels, const uint8_t* reference) const
    {
#ifdef KEELMATE_PIXEL_VECTORS
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
        const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(reference));
        const __m128i distance = _mm_or_si128(_mm_subs_epu8(p, r), _mm_subs_epu8(r, p));
        const __m128i within = _mm_cmpeq_epi8(_mm_subs_epu8(distance, m_toleranceVector), _mm_setzero_si128());
        const uint32_t farBytes = ~static_cast<uint32_t>(_mm_movemask_epi8(within));
        return (farBytes | farBytes >> 1 | farBytes >> 2) & kFivePixels;
#else
        uint32_t bits = 0;
        for (int32_t i = 0; i < kVectorPixels; ++i)
            if (!PixelNear(pixels + 3 * i, reference + 3 * i, m_tolerance))
                bits |= 1u << (3 * i);
        return bits;
#endif
    }

    // The number of far pixels in a row of `width` pixels.
    int32_t CountFar(const uint8_t* pixels, const uint8_t* reference, int32_t width) const
    {
        return CountFarWith(pixels, width, [reference](int32_t i) { return reference + 3 * i; });
    }

    // The number of pixels in a row of `width` pixels far from one colour.
    int32_t CountFar(const uint8_t* pixels, const OneColour& colour, int32_t width) const
    {
        return CountFarWith(pixels, width, [&colour](int32_t i) { return colour.bytes + 3 * (i % kVectorPixels); });
    }

    // Whether any pixel of a row of `width` pixels is far.
    bool AnyFar(const uint8_t* pixels, const uint8_t* reference, int32_t width) const
    {
        int32_t i = 0;
        for (; i < width && CanLoad(pixels + 3 * i); i += kVectorPixels) {
            const int32_t left = width - i;
            if (FarOfFive(pixels + 3 * i, reference + 3 * i) & FirstPixels(left < kVectorPixels ? left : kVectorPixels))
                return true;
        }
        for (; i < width; ++i)
            if (!PixelNear(pixels + 3 * i, reference + 3 * i, m_tolerance))
                return true;
        return false;
    }

private:
    // `referenceAt(i)` is the reference from pixel i on; the vector loop asks
    // only for multiples of five.
    template <typename ReferenceAt>
    int32_t CountFarWith(const uint8_t* pixels, int32_t width, ReferenceAt referenceAt) const
    {
        int32_t far = 0;
        int32_t i = 0;
        for (; i < width && CanLoad(pixels + 3 * i); i += kVectorPixels) {
            const int32_t left = width - i;
            far += CountPixels(FarOfFive(pixels + 3 * i, referenceAt(i)) &
                               FirstPixels(left < kVectorPixels ? left : kVectorPixels));
        }
        for (; i < width; ++i)
            far += !PixelNearBranchless(pixels + 3 * i, referenceAt(i), m_tolerance);
        return far;
    }

    int m_tolerance;
    const uint8_t* m_readableEnd;
#ifdef KEELMATE_PIXEL_VECTORS
    __m128i m_toleranceVector;
#endif
};

// A range of colours (lowest and highest blue, green, red bytes) for five
// pixels at a time: which of five picture pixels lie outside it in some
// channel.
class ColourRangeOfFive {
public:
    ColourRangeOfFive(const uint8_t low[3], const uint8_t high[3])
    {
        for (int32_t i = 0; i < kVectorPixels; ++i) {
            std::memcpy(m_low + 3 * i, low, 3);
            std::memcpy(m_high + 3 * i, high, 3);
        }
    }

    // The pixels outside the range as kFivePixels bits; the five pixels are
    // read as one vector, so 16 bytes must be readable from `pixels`.
    uint32_t OutsideOfFive(const uint8_t* pixels) const
    {
#ifdef KEELMATE_PIXEL_VECTORS
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
        const __m128i below = _mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m_low)), p);
        const __m128i above = _mm_subs_epu8(p, _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_high)));
        const __m128i inside = _mm_cmpeq_epi8(_mm_or_si128(below, above), _mm_setzero_si128());
        const uint32_t outsideBytes = ~static_cast<uint32_t>(_mm_movemask_epi8(inside));
        return (outsideBytes | outsideBytes >> 1 | outsideBytes >> 2) & kFivePixels;
#else
        uint32_t bits = 0;
        for (int32_t i = 0; i < kVectorPixels; ++i)
            if (!Inside(pixels + 3 * i))
                bits |= 1u << (3 * i);
        return bits;
#endif
    }

    // One pixel within the range in every channel.
    bool Inside(const uint8_t* pixel) const
    {
        for (int k = 0; k < 3; ++k)
            if (pixel[k] < m_low[k] || pixel[k] > m_high[k])
                return false;
        return true;
    }

private:
    uint8_t m_low[16] = {};
    uint8_t m_high[16] = {};
};

// The end of the memory of a 24-bit picture read through `rows`: its top row
// is the last one in memory and ends one row stride after its start.
inline const uint8_t* ReadableEnd(const PixelRows& rows)
{
    return rows.top + (rows.step < 0 ? -rows.step : rows.step * rows.height);
}
