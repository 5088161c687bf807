// Outside Windows the program's text is UTF-8.
#include "settings/ProgramText.h"

std::string ProgramTextToUtf8(std::string_view text) { return std::string(text); }

std::string Utf8ToProgramText(std::string_view text) { return std::string(text); }
