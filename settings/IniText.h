#pragma once
// INI text as the Windows profile functions read and write it, on any
// platform:
// - a line ends at "\n", at "\r" or at the pair "\r\n"; blanks at both ends
//   of a line are ignored, blank lines skipped, a UTF-8 mark at the very start
//   ignored;
// - a line starting with "[" and holding a "]" opens a section, named by the
//   text between the "[" and the last "]", blanks around it dropped;
// - any other line is a key: its name is the text before the first "=",
//   its value the text after it, blanks around the "=" dropped; a line
//   without "=" is a key without a value;
// - names are compared without regard to ASCII case; the first section of a
//   name and, in it, the first key of a name count; the names asked for are
//   trimmed of blanks first;
// - a value wrapped in a pair of matching quotes is read without them;
// - text ends at a zero byte, as in the C strings the functions deal in.
// Writing changes one line (or adds one or two) and keeps every other byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Size of the value buffer the settings use: values read are cut to 32766
// characters.
constexpr size_t kProfileValueLimit = 32767;

// The value of key in section, cut to bufferChars - 1 characters (bufferChars
// at least 1). False, and value untouched, when the section, the key or the
// key's "=" is missing.
bool IniFindValue(std::string_view text, std::string_view section, std::string_view key, std::string& value,
                  size_t bufferChars = kProfileValueLimit);

// The integer the profile functions make of a value: leading blanks and one
// sign skipped, "0x", "0o" and "0b" select hexadecimal, octal and binary,
// digits read up to the first other character, wrapping at 32 bits; only the
// first 29 characters are looked at. "7abc" is 7, "abc" is 0.
int32_t IniIntegerOf(std::string_view value);

// Reads key as an integer: the default when the key is missing or its value
// is empty, else IniIntegerOf of the value.
int32_t IniFindInt(std::string_view text, std::string_view section, std::string_view key, int32_t defaultValue);

// The text with key in section set to value (blanks at the value's start are
// dropped). An existing key's line is rewritten; a new key goes after the last
// line of its section; a new section is appended at the end. Line endings
// follow the text's own ("\r\n" for a text without any).
std::string IniSetValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);
