// The INI case table against the system's own profile functions (Windows
// build; under Wine an independent implementation of the same rules).
#include "settings/ProfileFile.h"
#include "settings/tests/IniCases.h"
#include "settings/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

namespace {

class SystemProfile : public ProfileApi {
public:
    std::string GetString(const std::string& path, const char* section, const char* key, const char* defaultValue,
                          size_t bufferChars) override
    {
        std::vector<char> buffer(bufferChars + 1, '\0');
        DWORD length = GetPrivateProfileStringA(section, key, defaultValue, buffer.data(), DWORD(bufferChars),
                                                path.c_str());
        return std::string(buffer.data(), length);
    }
    int32_t GetInt(const std::string& path, const char* section, const char* key, int32_t defaultValue) override
    {
        return int32_t(GetPrivateProfileIntA(section, key, defaultValue, path.c_str()));
    }
    bool WriteString(const std::string& path, const char* section, const char* key, const char* value) override
    {
        return WritePrivateProfileStringA(section, key, value, path.c_str()) != FALSE;
    }
};

TEST(SystemProfile, ReadCases)
{
    TempFolder folder;
    SystemProfile api;
    RunIniReadCases(api, ProfileFlavour::System, folder);
}

TEST(SystemProfile, WriteCases)
{
    TempFolder folder;
    SystemProfile api;
    RunIniWriteCases(api, ProfileFlavour::System, folder);
}

} // namespace
