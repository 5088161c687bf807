// The program's text on Windows is in the ANSI code page.
#include "settings/ProgramText.h"

#include "settings/Utf16.h"

#include <windows.h>

#include <climits>

std::string ProgramTextToUtf8(std::string_view text)
{
    if (text.empty() || text.size() > size_t(INT_MAX))
        return std::string();
    int units = MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0);
    std::u16string wide(size_t(units > 0 ? units : 0), u'\0');
    if (units > 0)
        MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), reinterpret_cast<wchar_t*>(wide.data()),
                            units);
    return Utf16ToUtf8(wide);
}

std::string Utf8ToProgramText(std::string_view text)
{
    std::u16string wide = Utf8ToUtf16(text);
    if (wide.empty() || wide.size() > size_t(INT_MAX))
        return std::string();
    const wchar_t* units = reinterpret_cast<const wchar_t*>(wide.data());
    int bytes = WideCharToMultiByte(CP_ACP, 0, units, int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_ACP, 0, units, int(wide.size()), out.data(), bytes, nullptr, nullptr);
    return out;
}
