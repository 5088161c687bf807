#pragma once
// UTF-16 to UTF-8 and back, losing nothing a UTF-16 file can hold: a
// surrogate without its partner is kept as the three-byte form of its own
// value, so a file read and written again keeps every code unit.

#include <string>
#include <string_view>

std::string Utf16ToUtf8(std::u16string_view text);

// Bytes that are no UTF-8 become U+FFFD each; the three-byte forms of lone
// surrogates that Utf16ToUtf8 makes become those surrogates again.
std::u16string Utf8ToUtf16(std::string_view text);
