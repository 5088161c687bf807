#include "platform/SimDesktop.h"
#include "settings/Config.h"
#include "settings/ProgramSettings.h"
#include "settings/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <random>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

const char* const kFirstSave = "[SPEED]\r\nPlaySpeed:=4\r\n"
                               "[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
                               "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\n"
                               "[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Quillfen.wav\r\n";

// The settings file of a program installed in a fresh folder.
class SettingsTest : public testing::Test {
protected:
    SettingsTest() : m_use(m_desktop)
    {
        m_desktop.SetModuleFileName(m_folder.WindowsFile("Keelmate.exe"));
        ProgramSettings = ProgramSettingsRecord();
    }

    void WriteIni(const std::string& content) { m_folder.Write("Quillfen.ini", content); }
    std::string ReadIni() const { return m_folder.Read("Quillfen.ini"); }

    static std::string Describe(const ProgramSettingsRecord& s)
    {
        return std::to_string(s.playSpeed) + " " + std::to_string(s.alwaysHint) + " " +
               std::to_string(s.minimizeToTray) + " " + std::to_string(s.alwaysOnTop) + " " +
               std::to_string(s.alwaysPlayAgain) + " " + std::to_string(s.playTime) + " " +
               std::to_string(s.playSoundOnStart) + " " + s.soundFile;
    }

    // Every key read back through the profile functions equals values.
    void ExpectFileHolds(const ProgramSettingsRecord& values)
    {
        CConfig config;
        EXPECT_EQ(config.GetInt("SPEED", "PlaySpeed:", -99), values.playSpeed);
        EXPECT_EQ(config.GetInt("GENERAL", "AlwaysHint:", -99), int(values.alwaysHint));
        EXPECT_EQ(config.GetInt("GENERAL", "MinimizeToTray:", -99), int(values.minimizeToTray));
        EXPECT_EQ(config.GetInt("GENERAL", "AlwaysOnTop:", -99), int(values.alwaysOnTop));
        EXPECT_EQ(config.GetInt("AUTO-PLAY", "AlwaysPlayAgain:", -99), int(values.alwaysPlayAgain));
        EXPECT_EQ(config.GetInt("AUTO-PLAY", "PlayTime:", -99), values.playTime);
        EXPECT_EQ(config.GetInt("SOUND", "PlaySoundOnStart2:", -99), int(values.playSoundOnStart));
        EXPECT_EQ(config.GetString("SOUND", "SoundFile:", "?"), values.soundFile);
    }

    static ProgramSettingsRecord SomeValues()
    {
        ProgramSettingsRecord v;
        v.playSpeed = 9;
        v.alwaysHint = false;
        v.minimizeToTray = true;
        v.alwaysOnTop = false;
        v.alwaysPlayAgain = false;
        v.playTime = 6;
        v.playSoundOnStart = true;
        v.soundFile = "C:\\My Sounds\\go.wav";
        return v;
    }

    TempFolder m_folder;
    SimDesktop m_desktop;
    ScopedPlatform m_use;
};

TEST_F(SettingsTest, FileLiesBesideTheExecutable)
{
    EXPECT_EQ(CConfig().Path(), m_folder.WindowsFile("Quillfen.ini"));
    m_desktop.SetModuleFileName("E:\\Apps\\Tools\\Keelmate.exe");
    EXPECT_EQ(SettingsFilePath(), "E:\\Apps\\Tools\\Quillfen.ini");
    m_desktop.SetModuleFileName("Keelmate.exe");
    EXPECT_EQ(SettingsFilePath(), "Quillfen.ini");
}

TEST_F(SettingsTest, LoadAppliesDefaultsAndRepairs)
{
    struct Case {
        const char* name;
        std::string file; // nullptr-like empty with exists=false means no file
        bool exists;
        const char* expected;
    };
    const Case cases[] = {
        {"no file", "", false, "4 1 0 1 1 6 0 Quillfen.wav"},
        {"empty file", "", true, "4 1 0 1 1 6 0 Quillfen.wav"},
        {"speed 0", "[SPEED]\r\nPlaySpeed:=0\r\n", true, "4 1 0 1 1 6 0 Quillfen.wav"},
        {"speed 11", "[SPEED]\r\nPlaySpeed:=11\r\n", true, "4 1 0 1 1 6 0 Quillfen.wav"},
        {"speed 10", "[SPEED]\r\nPlaySpeed:=10\r\n", true, "10 1 0 1 1 6 0 Quillfen.wav"},
        {"speed 1", "[SPEED]\r\nPlaySpeed:=1\r\n", true, "1 1 0 1 1 6 0 Quillfen.wav"},
        {"time limit forces play again", "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=2\r\n", true,
         "4 1 0 1 1 2 0 Quillfen.wav"},
        {"no time limit keeps play again off", "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\n", true,
         "4 1 0 1 0 6 0 Quillfen.wav"},
        {"play time -1 counts as a limit", "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=-1\r\n", true,
         "4 1 0 1 1 -1 0 Quillfen.wav"},
        {"play time above 6 kept", "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=9\r\n", true,
         "4 1 0 1 0 9 0 Quillfen.wav"},
        {"any non-zero is true", "[GENERAL]\r\nAlwaysOnTop:=2\r\nMinimizeToTray:=-1\r\n", true,
         "4 1 1 1 1 6 0 Quillfen.wav"},
        {"key without colon not found", "[SPEED]\r\nPlaySpeed=7\r\n", true, "4 1 0 1 1 6 0 Quillfen.wav"},
        {"huge number wraps, then out of range", "[SPEED]\r\nPlaySpeed:=99999999999\r\n", true,
         "4 1 0 1 1 6 0 Quillfen.wav"},
        {"digits then letters", "[SPEED]\r\nPlaySpeed:= 7abc\r\n", true, "7 1 0 1 1 6 0 Quillfen.wav"},
        {"section without keys", "[SOUND]\r\n", true, "4 1 0 1 1 6 0 Quillfen.wav"},
        {"duplicate keys", "[SPEED]\r\nPlaySpeed:=3\r\nPlaySpeed:=8\r\n", true, "3 1 0 1 1 6 0 Quillfen.wav"},
        {"sound file as stored", "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=sub/start.wav\r\n", true,
         "4 1 0 1 1 6 1 sub/start.wav"},
        {"empty sound file", "[SOUND]\r\nSoundFile:=\r\n", true, "4 1 0 1 1 6 0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_folder.Path() / "Quillfen.ini");
        if (c.exists)
            WriteIni(c.file);
        ProgramSettings = SomeValues(); // a load replaces every field
        LoadSettings();
        EXPECT_EQ(Describe(ProgramSettings), c.expected);
    }
}

TEST_F(SettingsTest, LoadRepairsOnlyInMemory)
{
    const std::string file = "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=2\r\n";
    WriteIni(file);
    LoadSettings();
    EXPECT_TRUE(ProgramSettings.alwaysPlayAgain);
    EXPECT_EQ(ReadIni(), file);
}

TEST_F(SettingsTest, FirstSaveWritesSectionsInOrder)
{
    SaveSettings(ProgramSettingsRecord());
    EXPECT_EQ(ReadIni(), kFirstSave);
}

TEST_F(SettingsTest, SaveThenLoadRoundTrips)
{
    SaveSettings(SomeValues());
    EXPECT_NE(ReadIni().find("SoundFile:=C:\\My Sounds\\go.wav\r\n"), std::string::npos);
    LoadSettings();
    EXPECT_EQ(Describe(ProgramSettings), Describe(SomeValues()));
}

bool IsOneOfTheEightKeys(const std::string& line)
{
    for (const char* key : {"PlaySpeed:", "AlwaysHint:", "MinimizeToTray:", "AlwaysOnTop:", "AlwaysPlayAgain:",
                            "PlayTime:", "PlaySoundOnStart2:", "SoundFile:"})
        if (line.compare(0, std::string(key).size(), key) == 0)
            return true;
    return false;
}

// Every line of before, except the eight keys' own, is in after, in order.
void ExpectLinesKept(const std::string& before, const std::string& after)
{
    size_t from = 0, searchFrom = 0;
    while (from < before.size()) {
        size_t end = before.find('\n', from);
        size_t next = end == std::string::npos ? before.size() : end + 1;
        std::string line = before.substr(from, next - from);
        from = next;
        if (IsOneOfTheEightKeys(line))
            continue;
        size_t at = after.find(line, searchFrom);
        ASSERT_NE(at, std::string::npos) << "lost: " << line.substr(0, 60);
        searchFrom = at + line.size();
    }
}

// Whatever the file held before, a load gives sane values and a later save
// writes all eight keys and leaves every other line where it was.
TEST_F(SettingsTest, BadFilesLoadAndSaveCleanly)
{
    std::mt19937 random(7);
    std::string binary(4096, '\0');
    for (char& c : binary)
        c = char(random());
    std::string enormous = "[SPEED]\r\nPlaySpeed:=6\r\n[Noise]\r\n";
    while (enormous.size() < (24u << 20))
        enormous += "filler line with a key=and a value that nobody reads\r\n";
    enormous += "[SOUND]\r\nSoundFile:=far.wav\r\n";
    // A long tail of lines ended by a bare CR after the last LF: read in one
    // pass, never searched to its end once per line.
    std::string enormousCrTail = "[SPEED]\r\nPlaySpeed:=6\r\n[Noise]\r";
    while (enormousCrTail.size() < (24u << 20))
        enormousCrTail += "filler line with a key=and a value that nobody reads\r";

    struct Case {
        const char* name;
        std::string file;
        std::string loaded;
    };
    const Case cases[] = {
        {"binary", binary, "4 1 0 1 1 6 0 Quillfen.wav"},
        {"enormous", enormous, "6 1 0 1 1 6 0 far.wav"},
        {"enormous with CR line ends", enormousCrTail, "6 1 0 1 1 6 0 Quillfen.wav"},
        {"line over the value limit",
         "[SOUND]\r\nSoundFile:=" + std::string(100000, 'x') + "\r\n[SPEED]\r\nPlaySpeed:=2\r\n",
         "2 1 0 1 1 6 0 " + std::string(32766, 'x')},
        {"unknown things", "; keep this comment\r\n[Mine]\r\nmy key = my value\r\n\r\n[GENERAL]\r\nOld:=1\r\n",
         "4 1 0 1 1 6 0 Quillfen.wav"},
        {"no line ends at all", "[SPEED]", "4 1 0 1 1 6 0 Quillfen.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIni(c.file);
        LoadSettings();
        EXPECT_EQ(Describe(ProgramSettings), c.loaded);
        SaveSettings(SomeValues());
        ExpectFileHolds(SomeValues());
        ExpectLinesKept(c.file, ReadIni());
    }
}

TEST_F(SettingsTest, SavingKeepsCommentsAndUnknownKeysExactly)
{
    WriteIni("; Keelmate\r\n[GENERAL]\r\nAlwaysHint:=1\r\nTheme=dark\r\n\r\n[Mine]\r\nx=1\r\n");
    SaveSettings(SomeValues());
    EXPECT_EQ(ReadIni(), "; Keelmate\r\n"
                         "[GENERAL]\r\nAlwaysHint:=0\r\nTheme=dark\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=0\r\n\r\n"
                         "[Mine]\r\nx=1\r\n"
                         "[SPEED]\r\nPlaySpeed:=9\r\n"
                         "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\n"
                         "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=C:\\My Sounds\\go.wav\r\n");
}

TEST_F(SettingsTest, ReadOnlyFileSurvivesASave)
{
    WriteIni(kFirstSave);
    std::filesystem::permissions(m_folder.Path() / "Quillfen.ini",
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    SaveSettings(SomeValues());
    EXPECT_EQ(ReadIni(), kFirstSave);
    // The reload after the options dialog brings the old values back.
    LoadSettings();
    EXPECT_EQ(Describe(ProgramSettings), Describe(ProgramSettingsRecord()));
    EXPECT_EQ(m_folder.Files(), std::vector<std::string>{"Quillfen.ini"});
}

TEST_F(SettingsTest, MissingFolderIsNotAnError)
{
    m_desktop.SetModuleFileName(m_folder.WindowsFile("gone") + "\\Keelmate.exe");
    SaveSettings(SomeValues());
    LoadSettings();
    EXPECT_EQ(Describe(ProgramSettings), Describe(ProgramSettingsRecord()));
    EXPECT_TRUE(m_folder.Files().empty());
}

TEST_F(SettingsTest, UnreadableSettingsPathIsNeverReplaced)
{
    // A folder where the file should be: it can be neither read nor replaced.
    std::filesystem::create_directory(m_folder.Path() / "Quillfen.ini");
    std::filesystem::create_directory(m_folder.Path() / "Quillfen.ini" / "inside");
    SaveSettings(SomeValues());
    LoadSettings();
    EXPECT_EQ(Describe(ProgramSettings), Describe(ProgramSettingsRecord()));
    EXPECT_TRUE(std::filesystem::is_directory(m_folder.Path() / "Quillfen.ini" / "inside"));
}

#ifndef _WIN32
// The disk fills up in the middle of a save: the old file stays whole and
// no partial file is left behind.
TEST_F(SettingsTest, WriteFailureMidwayKeepsTheOldFile)
{
    const std::string old = std::string(kFirstSave) + "[Notes]\r\nText=" + std::string(2000, 'n') + "\r\n";
    WriteIni(old);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous;
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 1000; // smaller than the file
    setrlimit(RLIMIT_FSIZE, &small);
    ProgramSettingsRecord values = SomeValues();
    bool written = CConfig().WriteString("SOUND", "SoundFile:", values.soundFile);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadIni(), old);
    EXPECT_EQ(m_folder.Files(), std::vector<std::string>{"Quillfen.ini"});
}
#endif

} // namespace
