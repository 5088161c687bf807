#pragma once
// The program's own narrow text (names, values, paths) and UTF-8. On
// Windows the program's text is in the system's ANSI code page, the one the
// "A" functions use; elsewhere it is UTF-8 already.

#include <string>
#include <string_view>

std::string ProgramTextToUtf8(std::string_view text);
// Characters the program's text cannot hold become '?', as in the "A"
// functions.
std::string Utf8ToProgramText(std::string_view text);
