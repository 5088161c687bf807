#include "settings/Config.h"

#include "platform/ProgramFolder.h"
#include "settings/ProfileFile.h"

#include <utility>

std::string SettingsFilePath()
{
    // Without a folder the file is looked for in the current one.
    return ProgramFolder() + "Quillfen.ini";
}

CConfig::CConfig() : m_path(SettingsFilePath()) {}

CConfig::CConfig(std::string path) : m_path(std::move(path)) {}

const IniFile& CConfig::File() const
{
    if (!m_fileRead) {
        // A missing or unreadable file reads as empty: every key takes its default.
        if (ReadIniFile(m_path, m_file) != FileRead::Ok)
            m_file = IniFile();
        m_fileRead = true;
    }
    return m_file;
}

int32_t CConfig::GetInt(const char* section, const char* key, int32_t defaultValue) const
{
    return IniFileFindInt(File(), section, key, defaultValue);
}

std::string CConfig::GetString(const char* section, const char* key, const std::string& defaultValue) const
{
    std::string value;
    if (IniFileFindValue(File(), section, key, value, kProfileValueLimit))
        return value;
    return defaultValue.substr(0, kProfileValueLimit - 1);
}

bool CConfig::WriteInt(const char* section, const char* key, int32_t value) const
{
    return WriteString(section, key, std::to_string(value));
}

bool CConfig::WriteString(const char* section, const char* key, const std::string& text) const
{
    m_fileRead = false;
    m_file = IniFile();
    return ProfileWriteString(m_path, section, key, text);
}
