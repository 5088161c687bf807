#pragma once
// The private profile functions of Windows (GetPrivateProfileStringA,
// GetPrivateProfileIntA, WritePrivateProfileStringA), one implementation for
// every platform, on the INI text rules of IniText.h, for single-byte and
// UTF-16 files alike (IniFile.h). Writes keep the file's encoding and go
// through WriteWholeFile (FileStore.h).

#include "settings/IniFile.h"
#include "settings/IniText.h"

#include <cstdint>
#include <string>
#include <vector>

// IniFindValue and IniFindInt on a settings file's text in either encoding,
// with names and values in the program's own text.
bool IniFileFindValue(const IniFile& file, const std::string& section, const std::string& key, std::string& value,
                      size_t bufferChars = kProfileValueLimit);
int32_t IniFileFindInt(const IniFile& file, const std::string& section, const std::string& key,
                       int32_t defaultValue);

// The value, cut to bufferChars - 1 characters; the default (cut the same
// way) when the file, the section or the key is missing.
std::string ProfileGetString(const std::string& path, const std::string& section, const std::string& key,
                             const std::string& defaultValue, size_t bufferChars = kProfileValueLimit);

// The value read as an integer (IniIntegerOf); the default when the file,
// the section or the key is missing or the value is empty.
int32_t ProfileGetInt(const std::string& path, const std::string& section, const std::string& key,
                      int32_t defaultValue);

// Sets the key, creating the file, the section and the key as needed and
// keeping the rest of the file as it is. False when the file could not be
// written; it is then unchanged.
bool ProfileWriteString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value);

struct ProfileEntry {
    std::string section;
    std::string key;
    std::string value;
};

// Sets several keys in one replacement of the file: either all of them are
// written or, on failure, none.
bool ProfileWriteEntries(const std::string& path, const std::vector<ProfileEntry>& entries);
