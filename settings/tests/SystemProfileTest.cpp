// The INI case table against the system's own profile functions (Windows
// build; under Wine an independent implementation of the same rules).
#include "settings/ProfileFile.h"
#include "settings/tests/IniCases.h"
#include "testsupport/TempFolder.h"
#include "settings/tests/Utf16Bytes.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <thread>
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

// Settings files saved as "Unicode", in both byte orders: the system's
// functions and the portable ones read the same values from them, and after a
// write by either, both read the new value and the file is still UTF-16 of
// the same order with the other lines kept.
TEST(SystemProfile, Utf16FilesSideBySide)
{
    const std::u16string content = u"; \u00FCber \u263A\r\n[SPEED]\r\nPlaySpeed:=9\r\n"
                                   u"[GENERAL]\r\nAlwaysHint:=0\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=0\r\n"
                                   u"[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=3\r\n"
                                   u"[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=C:\\Sons\\d\u00E9part.wav\r\n"
                                   u"[Mine]\r\nnote=caf\u00E9\r\n";
    const char* const intKeys[][2] = {
        {"SPEED", "PlaySpeed:"},          {"GENERAL", "AlwaysHint:"}, {"GENERAL", "MinimizeToTray:"},
        {"GENERAL", "AlwaysOnTop:"},      {"AUTO-PLAY", "AlwaysPlayAgain:"}, {"AUTO-PLAY", "PlayTime:"},
        {"SOUND", "PlaySoundOnStart2:"},
    };
    TempFolder folder;
    SystemProfile system;
    for (bool little : {true, false}) {
        SCOPED_TRACE(little ? "little endian" : "big endian");
        const std::string bytes = Utf16FileBytes(content, little);
        folder.Write("unicode.ini", bytes);
        const std::string path = folder.File("unicode.ini");
        for (const auto& key : intKeys) {
            int32_t expected = system.GetInt(path, key[0], key[1], -99);
            EXPECT_NE(expected, -99) << key[1];
            EXPECT_EQ(ProfileGetInt(path, key[0], key[1], -99), expected) << key[1];
        }
        // Non-ASCII text comes out in the program's code page, as the "A" functions give it.
        for (const char* key : {"SoundFile:", "note"}) {
            const char* section = std::string(key) == "note" ? "Mine" : "SOUND";
            std::string expected = system.GetString(path, section, key, "?", 32767);
            EXPECT_NE(expected, "?");
            EXPECT_EQ(ProfileGetString(path, section, key, "?"), expected) << key;
        }

        // A write by each: the other reads the new value, the file stays UTF-16.
        struct Writer {
            const char* name;
            bool portable;
        };
        for (Writer writer : {Writer{"system", false}, Writer{"portable", true}}) {
            SCOPED_TRACE(writer.name);
            folder.Write("unicode.ini", bytes);
            const std::string accented = system.GetString(path, "Mine", "note", "?", 100); // "café" in the code page
            bool written = writer.portable ? ProfileWriteString(path, "SPEED", "PlaySpeed:", "7") &&
                                                 ProfileWriteString(path, "SOUND", "SoundFile:", accented)
                                           : system.WriteString(path, "SPEED", "PlaySpeed:", "7") &&
                                                 system.WriteString(path, "SOUND", "SoundFile:", accented.c_str());
            ASSERT_TRUE(written);
            EXPECT_EQ(system.GetInt(path, "SPEED", "PlaySpeed:", -99), 7);
            EXPECT_EQ(ProfileGetInt(path, "SPEED", "PlaySpeed:", -99), 7);
            EXPECT_EQ(system.GetString(path, "SOUND", "SoundFile:", "?", 100), accented);
            EXPECT_EQ(ProfileGetString(path, "SOUND", "SoundFile:", "?"), accented);
            EXPECT_EQ(system.GetString(path, "Mine", "note", "?", 100), accented);
            const std::string after = folder.Read("unicode.ini");
            EXPECT_EQ(after.substr(0, 2), little ? "\xFF\xFE" : "\xFE\xFF");
            EXPECT_EQ(after.size() % 2, 0u);
            // The comment line with its non-ASCII characters is still there.
            const std::string comment = Utf16FileBytes(u"; \u00FCber \u263A\r\n", little).substr(2);
            EXPECT_EQ(after.substr(2, comment.size()), comment);
            if (writer.portable) {
                std::u16string expected = content;
                expected.replace(expected.find(u"PlaySpeed:=9"), 12, u"PlaySpeed:=7");
                const std::u16string oldSound = u"C:\\Sons\\d\u00E9part.wav";
                expected.replace(expected.find(oldSound), oldSound.size(), u"caf\u00E9");
                EXPECT_EQ(after, Utf16FileBytes(expected, little));
            }
        }
    }
}

// Another program holds the settings file open, sharing it for reading and
// writing but not for deletion, as editors, backup tools and virus scanners
// do for moments. The system's function writes such a file; so does ours:
// after about a second of waiting it writes the file in place, and when the
// other program lets go within that time, it replaces the file as usual.
class HeldFile {
public:
    explicit HeldFile(const std::string& path)
        : m_handle(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldFile() { Release(); }
    bool Held() const { return m_handle != INVALID_HANDLE_VALUE; }
    void Release()
    {
        if (Held())
            CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
    }
    // The file's content as the holder sees it.
    std::string Content() const
    {
        SetFilePointer(m_handle, 0, nullptr, FILE_BEGIN);
        std::string content(4096, '\0');
        DWORD got = 0;
        ReadFile(m_handle, content.data(), DWORD(content.size()), &got, nullptr);
        content.resize(got);
        return content;
    }

private:
    HANDLE m_handle;
};

// The identity of the file at path: a replaced file has a new one.
uint64_t FileIdentity(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    return uint64_t(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
}

TEST(SystemProfile, FileHeldOpenByAnotherProgramIsWritten)
{
    TempFolder folder;
    const std::string before = "; mine\r\n[SPEED]\r\nPlaySpeed:=4\r\n" + std::string(300, ';') + "\r\n";
    struct Writer {
        const char* name;
        bool (*write)(const std::string& path, const char* value);
    };
    const Writer writers[] = {
        {"system", [](const std::string& path, const char* value) {
             return WritePrivateProfileStringA("SPEED", "PlaySpeed:", value, path.c_str()) != FALSE;
         }},
        {"portable",
         [](const std::string& path, const char* value) { return ProfileWriteString(path, "SPEED", "PlaySpeed:", value); }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        folder.Write("held.ini", before);
        const std::string path = folder.File("held.ini");
        HeldFile held(path);
        ASSERT_TRUE(held.Held());
        ASSERT_TRUE(writer.write(path, "8"));
        EXPECT_EQ(ProfileGetInt(path, "SPEED", "PlaySpeed:", -99), 8);
        EXPECT_EQ(GetPrivateProfileIntA("SPEED", "PlaySpeed:", -99, path.c_str()), 8u);
        // The holder sees the new content: the same file was written.
        EXPECT_NE(held.Content().find("PlaySpeed:=8"), std::string::npos);
        held.Release();
        EXPECT_EQ(folder.Files(), std::vector<std::string>{"held.ini"});
    }

    // Let go a moment after the save began: the file is replaced whole.
    folder.Write("held.ini", before);
    const std::string path = folder.File("held.ini");
    const uint64_t identity = FileIdentity(path);
    HeldFile held(path);
    ASSERT_TRUE(held.Held());
    std::thread release([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        held.Release();
    });
    const bool written = ProfileWriteString(path, "SPEED", "PlaySpeed:", "6");
    release.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(folder.Read("held.ini"), "; mine\r\n[SPEED]\r\nPlaySpeed:=6\r\n" + std::string(300, ';') + "\r\n");
    EXPECT_NE(FileIdentity(path), identity) << "replaced, not written in place";
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"held.ini"});
}

} // namespace
