#pragma once
// Access to the settings file "Quillfen.ini" beside the executable. A CConfig
// is made for one load or save and dropped after it; it keeps no file open
// (the first read takes the file's text, which serves the reads after it
// until the next write).

#include "settings/IniFile.h"

#include <cstdint>
#include <string>

class CConfig {
public:
    // The settings file beside the running executable.
    CConfig();
    // Any other settings file.
    explicit CConfig(std::string path);
    virtual ~CConfig() = default;

    // The key's decimal value; the default when the file, section or key is missing.
    int32_t GetInt(const char* section, const char* key, int32_t defaultValue) const;
    // The key's text (at most 32766 characters); the default when missing.
    std::string GetString(const char* section, const char* key, const std::string& defaultValue) const;
    // Writes the value as "%d", creating file, section and key as needed.
    // Failures are reported by the result only; the file is then unchanged.
    bool WriteInt(const char* section, const char* key, int32_t value) const;
    bool WriteString(const char* section, const char* key, const std::string& text) const;

    const std::string& Path() const { return m_path; }

private:
    const IniFile& File() const;

    // Full path of the settings file. Kept whole, however long: a path cut at
    // 260 characters would name another file.
    std::string m_path;
    mutable IniFile m_file;
    mutable bool m_fileRead = false;
};

// The settings file's full path: the executable's path with everything after
// its last separator replaced by "Quillfen.ini".
std::string SettingsFilePath();
