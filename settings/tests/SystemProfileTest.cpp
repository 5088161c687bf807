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
    RunIniReadCases(api, folder);
}

TEST(SystemProfile, WriteCases)
{
    TempFolder folder;
    SystemProfile api;
    RunIniWriteCases(api, folder);
}

// Where the two part: the portable store changes one line and keeps every
// other byte; Wine's profile functions write the whole file anew, without
// blank lines, with "key=value" lines and CR LF line ends. The program keeps
// the portable behaviour: a user's own layout and comments survive a save.
TEST(SystemProfile, LayoutAfterAWrite)
{
    const std::string before = "; my settings\r\n[GENERAL]\r\nAlwaysHint: = 1   \r\nExtra=keep me\r\n\r\n"
                               "[Custom]\r\nx = y\n";
    TempFolder folder;
    folder.Write("system.ini", before);
    folder.Write("portable.ini", before);
    SystemProfile system;
    ASSERT_TRUE(system.WriteString(folder.File("system.ini"), "GENERAL", "AlwaysHint:", "0"));
    ASSERT_TRUE(ProfileWriteString(folder.File("portable.ini"), "GENERAL", "AlwaysHint:", "0"));

    EXPECT_EQ(folder.Read("portable.ini"), "; my settings\r\n[GENERAL]\r\nAlwaysHint:=0   \r\nExtra=keep me\r\n\r\n"
                                           "[Custom]\r\nx = y\n");
    // Both files hold the same values.
    for (const char* name : {"system.ini", "portable.ini"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(system.GetString(folder.File(name), "GENERAL", "AlwaysHint:", "?", 100), "0");
        EXPECT_EQ(system.GetString(folder.File(name), "GENERAL", "Extra", "?", 100), "keep me");
        EXPECT_EQ(system.GetString(folder.File(name), "Custom", "x", "?", 100), "y");
    }
    const bool wine = GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
    if (wine) {
        EXPECT_EQ(folder.Read("system.ini"),
                  "; my settings\r\n[GENERAL]\r\nAlwaysHint:=0\r\nExtra=keep me\r\n[Custom]\r\nx=y\r\n");
    }
}

} // namespace
