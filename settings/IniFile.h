#pragma once
// A settings file's text with the encoding it was saved in. Besides plain
// single-byte text, the profile functions read files that start with a
// UTF-16 byte-order mark (little or big endian, as Notepad saves "Unicode"),
// and write such a file back in UTF-16 of the same byte order. The text of a
// UTF-16 file is held as UTF-8, so the INI rules of IniText.h serve both;
// names and values pass between it and the program's own text through
// FromProgram and ToProgram.

#include "settings/FileStore.h"

#include <string>
#include <string_view>

enum class IniEncoding { Bytes, Utf16LE, Utf16BE };

struct IniFile {
    IniEncoding encoding = IniEncoding::Bytes;
    std::string text; // the bytes as they are, or UTF-8 for a UTF-16 file

    // The program's text in the form of `text`, and back.
    std::string FromProgram(std::string_view programText) const;
    std::string ToProgram(std::string_view fileText) const;
};

// The file's bytes as text; a trailing odd byte of a UTF-16 file is dropped.
IniFile DecodeIniFile(std::string_view bytes);
// The bytes to store: the text as it is, or its UTF-16 with the mark first.
std::string EncodeIniFile(const IniFile& file);

// ReadWholeFile and WriteWholeFile for settings files.
FileRead ReadIniFile(const std::string& path, IniFile& file);
bool WriteIniFile(const std::string& path, const IniFile& file);
