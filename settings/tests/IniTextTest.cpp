#include "settings/IniFile.h"
#include "settings/IniText.h"
#include "settings/Utf16.h"
#include "settings/ProfileFile.h"
#include "settings/tests/IniCases.h"
#include "testsupport/TempFolder.h"
#include "settings/tests/Utf16Bytes.h"

#include <gtest/gtest.h>

namespace {

class PortableProfile : public ProfileApi {
public:
    std::string GetString(const std::string& path, const char* section, const char* key, const char* defaultValue,
                          size_t bufferChars) override
    {
        return ProfileGetString(path, section, key, defaultValue, bufferChars);
    }
    int32_t GetInt(const std::string& path, const char* section, const char* key, int32_t defaultValue) override
    {
        return ProfileGetInt(path, section, key, defaultValue);
    }
    bool WriteString(const std::string& path, const char* section, const char* key, const char* value) override
    {
        return ProfileWriteString(path, section, key, value);
    }
};

TEST(PortableProfile, ReadCases)
{
    TempFolder folder;
    PortableProfile api;
    RunIniReadCases(api, folder);
}

TEST(PortableProfile, WriteCases)
{
    TempFolder folder;
    PortableProfile api;
    RunIniWriteCases(api, folder);
}

// A write changes only what it must: comments, blank lines, unknown
// sections and keys and the spelling of other lines stay byte for byte.
TEST(IniText, WritingKeepsEverythingElse)
{
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    const std::string file = "; my settings\r\n"
                             "[GENERAL]\r\n"
                             "AlwaysHint: = 1   \r\n"
                             "Extra=keep me\r\n"
                             "\r\n"
                             "[Custom]\r\n"
                             "x = y\r\n";
    const Case cases[] = {
        {"existing key: only its line changes", file, "GENERAL", "alwayshint:", "0",
         "; my settings\r\n[GENERAL]\r\nAlwaysHint:=0   \r\nExtra=keep me\r\n\r\n[Custom]\r\nx = y\r\n"},
        {"new key: after the section's last line, before the blank line", file, "GENERAL", "AlwaysOnTop:", "1",
         "; my settings\r\n[GENERAL]\r\nAlwaysHint: = 1   \r\nExtra=keep me\r\nAlwaysOnTop:=1\r\n\r\n[Custom]\r\n"
         "x = y\r\n"},
        {"new section: at the end", file, "SOUND", "SoundFile:", "a.wav", file + "[SOUND]\r\nSoundFile:=a.wav\r\n"},
        {"bare LF file stays LF", "[S]\nA=1\n", "S", "B", "2", "[S]\nA=1\nB=2\n"},
        {"bare CR file stays CR", "[S]\rA=1\r", "T", "B", "2", "[S]\rA=1\r[T]\rB=2\r"},
        {"last line without an end gets one", "[S]\r\nA=1", "S", "B", "2", "[S]\r\nA=1\r\nB=2\r\n"},
        {"empty text", "", "S", "K", "v", "[S]\r\nK=v\r\n"},
        // Among lines ended by a bare CR the inserted line ends with CR too.
        {"CR lines after the last LF", "[A]\nx=1\n[S]\ry=2\r[T]\rz=3\r", "S", "K", "5",
         "[A]\nx=1\n[S]\ry=2\rK=5\r[T]\rz=3\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string written = IniSetValue(c.before, c.section, c.key, c.value);
        EXPECT_EQ(written, c.after);
        std::string value;
        EXPECT_TRUE(IniFindValue(written, c.section, c.key, value));
        EXPECT_EQ(value, c.value);
    }
}

TEST(IniText, IntegerReading)
{
    struct Case {
        const char* text;
        int32_t expected;
    };
    const Case cases[] = {
        {"0", 0},           {"2147483647", 2147483647}, {"2147483648", int32_t(0x80000000u)},
        {"-2147483648", int32_t(0x80000000u)},           {"4294967296", 0}, {"0b101", 5},
        {"0o17", 15},       {"0X10", 0},                 {"--1", 0},        {"\x01 9", 9},
        {"0x", 0},          {"0xfg", 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IniIntegerOf(c.text), c.expected) << c.text;
}

TEST(PortableProfile, UnchangedValueLeavesAReadOnlyFileAlone)
{
    TempFolder folder;
    folder.Write("s.ini", "[S]\r\nK=1\r\n");
    std::filesystem::permissions(folder.Path() / "s.ini", std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::group_read |
                                                              std::filesystem::perms::others_read);
    EXPECT_TRUE(ProfileWriteString(folder.File("s.ini"), "S", "K", "1"));
    EXPECT_FALSE(ProfileWriteString(folder.File("s.ini"), "S", "K", "2"));
    EXPECT_EQ(folder.Read("s.ini"), "[S]\r\nK=1\r\n");
}

} // namespace

namespace {

// A UTF-16 file comes back byte for byte after a read and a write, whatever
// code units it holds; its text is UTF-8 in between.
TEST(IniFile, Utf16FilesRoundTripEveryCodeUnit)
{
    struct Case {
        const char* name;
        std::u16string units;
        std::string utf8;
    };
    const Case cases[] = {
        {"ASCII", u"[S]\r\nK=1\r\n", "[S]\r\nK=1\r\n"},
        {"two and three bytes", u"\u00E9\u263A", "\xC3\xA9\xE2\x98\xBA"},
        {"a pair of surrogates", u"\U0001D11E", "\xF0\x9D\x84\x9E"},
        {"lone surrogates", std::u16string{char16_t(0xDC00), u'a', char16_t(0xD800)}, "\xED\xB0\x80" "a" "\xED\xA0\x80"},
        {"zero and a late mark", std::u16string{u'a', u'\0', char16_t(0xFEFF)}, std::string("a\0\xEF\xBB\xBF", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool little : {true, false}) {
            const std::string bytes = Utf16FileBytes(c.units, little);
            IniFile file = DecodeIniFile(bytes);
            EXPECT_EQ(file.encoding, little ? IniEncoding::Utf16LE : IniEncoding::Utf16BE);
            EXPECT_EQ(file.text, c.utf8);
            EXPECT_EQ(EncodeIniFile(file), bytes);
        }
    }
    // An odd last byte is no code unit.
    EXPECT_EQ(DecodeIniFile(Utf16FileBytes(u"ab", true) + "c").text, "ab");
    // Without a mark the bytes are the text.
    IniFile plain = DecodeIniFile("\xFF[S]");
    EXPECT_EQ(plain.encoding, IniEncoding::Bytes);
    EXPECT_EQ(EncodeIniFile(plain), "\xFF[S]");
}

TEST(Utf16, BytesThatAreNoUtf8BecomeReplacementCharacters)
{
    struct Case {
        std::string utf8;
        std::u16string units;
    };
    const Case cases[] = {
        {"\xFF", u"\uFFFD"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},       // overlong '/'
        {"\xE2\x98", u"\uFFFD\uFFFD"},       // cut short
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
        {"a\xC3\xA9", u"a\u00E9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.units) << c.utf8;
}

} // namespace
