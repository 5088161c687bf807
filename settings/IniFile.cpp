#include "settings/IniFile.h"

#include "settings/ProgramText.h"
#include "settings/Utf16.h"

std::string IniFile::FromProgram(std::string_view programText) const
{
    return encoding == IniEncoding::Bytes ? std::string(programText) : ProgramTextToUtf8(programText);
}

std::string IniFile::ToProgram(std::string_view fileText) const
{
    return encoding == IniEncoding::Bytes ? std::string(fileText) : Utf8ToProgramText(fileText);
}

IniFile DecodeIniFile(std::string_view bytes)
{
    IniFile file;
    if (bytes.size() >= 2 && (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")) {
        const bool little = bytes[0] == '\xFF';
        file.encoding = little ? IniEncoding::Utf16LE : IniEncoding::Utf16BE;
        std::u16string units((bytes.size() - 2) / 2, u'\0');
        for (size_t i = 0; i < units.size(); ++i) {
            const unsigned char a = static_cast<unsigned char>(bytes[2 + 2 * i]);
            const unsigned char b = static_cast<unsigned char>(bytes[3 + 2 * i]);
            units[i] = char16_t(little ? (a | b << 8) : (a << 8 | b));
        }
        file.text = Utf16ToUtf8(units);
    } else {
        file.text.assign(bytes);
    }
    return file;
}

std::string EncodeIniFile(const IniFile& file)
{
    if (file.encoding == IniEncoding::Bytes)
        return file.text;
    const bool little = file.encoding == IniEncoding::Utf16LE;
    const std::u16string units = Utf8ToUtf16(file.text);
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    bytes.reserve(2 + 2 * units.size());
    for (char16_t unit : units) {
        const char low = char(unit & 0xFF), high = char(unit >> 8);
        bytes += little ? low : high;
        bytes += little ? high : low;
    }
    return bytes;
}

FileRead ReadIniFile(const std::string& path, IniFile& file)
{
    std::string bytes;
    FileRead read = ReadWholeFile(path, bytes);
    file = DecodeIniFile(bytes);
    return read;
}

bool WriteIniFile(const std::string& path, const IniFile& file)
{
    return WriteWholeFile(path, EncodeIniFile(file));
}
