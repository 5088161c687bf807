#include "settings/tests/IniCases.h"

#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

struct ReadCase {
    const char* name;
    std::string content;
    const char* section;
    const char* key;
    bool asInt;
    std::string expected; // the text, or the integer in decimal
};

const std::string kLong(40000, 'a');

std::vector<ReadCase> ReadCases()
{
    return {
        {"plain integer", "[SPEED]\r\nPlaySpeed:=7\r\n", "SPEED", "PlaySpeed:", true, "7"},
        {"names ignore case", "[speed]\r\nplayspeed:=7\r\n", "SPEED", "PlaySpeed:", true, "7"},
        {"blanks around = trimmed", "[S]\r\n  Key:  =  value text  \r\n", "S", "Key:", false, "value text"},
        {"tabs are blanks", "[S]\r\n\tKey:\t=\t8\t\r\n", "S", "Key:", true, "8"},
        {"key without its colon is another key", "[SPEED]\r\nPlaySpeed=7\r\n", "SPEED", "PlaySpeed:", true,
         "-5"},
        {"section without keys", "[SPEED]\r\n", "SPEED", "PlaySpeed:", true, "-5"},
        {"missing section", "[OTHER]\r\nPlaySpeed:=7\r\n", "SPEED", "PlaySpeed:", true, "-5"},
        {"duplicate keys: the first counts", "[S]\r\nK=1\r\nK=2\r\n", "S", "K", true, "1"},
        {"duplicate sections: only the first is searched", "[S]\r\nA=1\r\n[T]\r\nB=3\r\n[S]\r\nB=2\r\n", "S",
         "B", true, "-5"},
        {"wraps at 32 bits", "[S]\r\nK=99999999999\r\n", "S", "K", true, "1215752191"},
        {"negative", "[S]\r\nK=-1\r\n", "S", "K", true, "-1"},
        {"digits then letters", "[S]\r\nK= 7abc\r\n", "S", "K", true, "7"},
        {"no digits", "[S]\r\nK=abc\r\n", "S", "K", true, "0"},
        {"empty value gives the default", "[S]\r\nK=\r\n", "S", "K", true, "-5"},
        {"plus sign", "[S]\r\nK=+5\r\n", "S", "K", true, "5"},
        {"hexadecimal prefix", "[S]\r\nK=0x1A\r\n", "S", "K", true, "26"},
        {"quoted number", "[S]\r\nK=\"12\"\r\n", "S", "K", true, "12"},
        {"only 29 characters count", "[S]\r\nK=12345678901234567890123456789012\r\n", "S", "K", true,
         "1849262357"},
        {"double quotes dropped", "[S]\r\nK=\"quoted value\"\r\n", "S", "K", false, "quoted value"},
        {"single quotes dropped", "[S]\r\nK='x'\r\n", "S", "K", false, "x"},
        {"unbalanced quote kept", "[S]\r\nK=\"open\r\n", "S", "K", false, "\"open"},
        {"value cut at the buffer", "[S]\r\nK=" + kLong + "\r\n", "S", "K", false, std::string(32766, 'a')},
        {"comment lines", "; settings\r\n[S]\r\n;K=1\r\nK=2\r\n", "S", "K", true, "2"},
        {"bare CR line ends", "[S]\rK=5\r", "S", "K", true, "5"},
        {"bare LF line ends", "[S]\nK=5\n", "S", "K", true, "5"},
        {"a lone CR ends a line among CR LF lines", "[S]\r\nA=1\rK=5\r\n", "S", "K", true, "5"},
        {"a lone CR ends a section line before a LF", "[S]\rK=5\r\nX=1\r\n", "S", "K", true, "5"},
        {"no line end at the end", "[S]\r\nK=6", "S", "K", true, "6"},
        {"key without =", "[S]\r\nK\r\n", "S", "K", false, "default"},
        {"text after ]", "[S] junk\r\nK=3\r\n", "S", "K", true, "3"},
        {"= inside the value", "[S]\r\nK=a=b\r\n", "S", "K", false, "a=b"},
        {"blanks inside a key name", "[S]\r\nMy Key = v\r\n", "S", "My Key", false, "v"},
        {"UTF-8 mark before the first section", "\xEF\xBB\xBF[S]\r\nK=4\r\n", "S", "K", true, "4"},
        {"keys before the first section belong to none", "K=9\r\n[S]\r\nK=1\r\n", "S", "K", true, "1"},
        {"zero byte ends the value", "[S]\r\nK=12\0 34\r\n"s, "S", "K", false, "12"},
        {"blanks inside the brackets are dropped", "[ S ]\r\nK=1\r\n", "S", "K", true, "1"},
        {"names asked for are trimmed", "[S]\r\nK=1\r\n", " S ", " K ", true, "1"},
    };
}

struct WriteCase {
    const char* name;
    std::string content; // empty: no file
    const char* section;
    const char* key;
    const char* value;
    // Values expected afterwards: section, key, text.
    std::vector<std::vector<const char*>> after;
};

std::vector<WriteCase> WriteCases()
{
    return {
        {"creates the file", "", "SPEED", "PlaySpeed:", "4", {{"SPEED", "PlaySpeed:", "4"}}},
        {"replaces a value, keeps the others", "[S]\r\nA=1\r\nK=2\r\nB=3\r\n", "S", "K", "9",
         {{"S", "A", "1"}, {"S", "K", "9"}, {"S", "B", "3"}}},
        {"adds a key to a section followed by another", "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n", "S", "K", "5",
         {{"S", "A", "1"}, {"S", "K", "5"}, {"T", "B", "2"}, {"T", "K", "default"}}},
        {"adds a section after unknown ones", "[X]\r\nA=1\r\n", "S", "K", "5", {{"X", "A", "1"}, {"S", "K", "5"}}},
        {"matches the key without regard to case", "[s]\r\nkey:=1\r\n", "S", "KEY:", "7", {{"S", "key:", "7"}}},
        {"drops blanks before the value", "", "S", "K", "  spaced", {{"S", "K", "spaced"}}},
        {"replaces the first of duplicate keys", "[S]\r\nK=1\r\nK=2\r\n", "S", "K", "3", {{"S", "K", "3"}}},
        {"gives a key without = its value", "[S]\r\nK\r\n", "S", "K", "4", {{"S", "K", "4"}}},
        {"writes into a file without a last line end", "[S]\r\nA=1", "S", "K", "2",
         {{"S", "A", "1"}, {"S", "K", "2"}}},
        {"writes an empty value", "[S]\r\nK=1\r\n", "S", "K", "", {{"S", "K", ""}}},
        {"replaces a key after a lone CR", "[S]\r\nA=1\rK=5\r\n", "S", "K", "7",
         {{"S", "A", "1"}, {"S", "K", "7"}}},
    };
}

} // namespace

void RunIniReadCases(ProfileApi& api, const TempFolder& folder)
{
    int index = 0;
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.name);
        std::string file = "read" + std::to_string(index++) + ".ini";
        folder.Write(file, c.content);
        std::string path = folder.File(file);
        if (c.asInt)
            EXPECT_EQ(std::to_string(api.GetInt(path, c.section, c.key, -5)), c.expected);
        else
            EXPECT_EQ(api.GetString(path, c.section, c.key, "default", 32767), c.expected);
    }
    // A file that is not there gives the defaults.
    std::string missing = folder.File("missing.ini");
    EXPECT_EQ(api.GetInt(missing, "S", "K", 42), 42);
    EXPECT_EQ(api.GetString(missing, "S", "K", "Quillfen.wav", 32767), "Quillfen.wav");
}

void RunIniWriteCases(ProfileApi& api, const TempFolder& folder)
{
    int index = 0;
    for (const WriteCase& c : WriteCases()) {
        SCOPED_TRACE(c.name);
        std::string file = "write" + std::to_string(index++) + ".ini";
        if (!c.content.empty())
            folder.Write(file, c.content);
        std::string path = folder.File(file);
        EXPECT_TRUE(api.WriteString(path, c.section, c.key, c.value));
        for (const auto& expected : c.after)
            EXPECT_EQ(api.GetString(path, expected[0], expected[1], "default", 32767), expected[2])
                << expected[0] << "/" << expected[1];
    }
}
