#include "settings/Config.h"

#include "platform/Platform.h"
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

int32_t CConfig::GetInt(const char* section, const char* key, int32_t defaultValue) const
{
    return ProfileGetInt(m_path, section, key, defaultValue);
}

std::string CConfig::GetString(const char* section, const char* key, const std::string& defaultValue) const
{
    return ProfileGetString(m_path, section, key, defaultValue, kProfileValueLimit);
}

bool CConfig::WriteInt(const char* section, const char* key, int32_t value) const
{
    return ProfileWriteString(m_path, section, key, std::to_string(value));
}

bool CConfig::WriteString(const char* section, const char* key, const std::string& text) const
{
    return ProfileWriteString(m_path, section, key, text);
}
