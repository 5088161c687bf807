#include "settings/Config.h"

#include "platform/Platform.h"
#include "settings/FileStore.h"
#include "settings/ProfileFile.h"

#include <utility>

std::string SettingsFilePath()
{
    std::string module = CurrentPlatform().ModuleFileName();
    size_t backslash = module.rfind('\\');
    // Without a folder the file is looked for in the current one.
    std::string folder = backslash == std::string::npos ? std::string() : module.substr(0, backslash + 1);
    return folder + "Quillfen.ini";
}

CConfig::CConfig() : m_path(SettingsFilePath()) {}

CConfig::CConfig(std::string path) : m_path(std::move(path)) {}

const std::string& CConfig::Text() const
{
    if (!m_textRead) {
        // A missing or unreadable file reads as empty: every key takes its default.
        if (ReadWholeFile(m_path, m_text) != FileRead::Ok)
            m_text.clear();
        m_textRead = true;
    }
    return m_text;
}

int32_t CConfig::GetInt(const char* section, const char* key, int32_t defaultValue) const
{
    return IniFindInt(Text(), section, key, defaultValue);
}

std::string CConfig::GetString(const char* section, const char* key, const std::string& defaultValue) const
{
    std::string value;
    if (IniFindValue(Text(), section, key, value, kProfileValueLimit))
        return value;
    return defaultValue.substr(0, kProfileValueLimit - 1);
}

bool CConfig::WriteInt(const char* section, const char* key, int32_t value) const
{
    return WriteString(section, key, std::to_string(value));
}

bool CConfig::WriteString(const char* section, const char* key, const std::string& text) const
{
    m_textRead = false;
    m_text.clear();
    return ProfileWriteString(m_path, section, key, text);
}
