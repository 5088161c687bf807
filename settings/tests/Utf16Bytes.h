#pragma once
// The bytes of a text file saved as "Unicode": a byte-order mark, then the
// UTF-16 code units in that byte order.

#include <string>
#include <string_view>

inline std::string Utf16FileBytes(std::u16string_view text, bool littleEndian)
{
    std::string bytes;
    for (char16_t unit : u"\uFEFF" + std::u16string(text)) {
        const char low = char(unit & 0xFF), high = char(unit >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}
