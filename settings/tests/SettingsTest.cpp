#include "platform/SimDesktop.h"
#include "settings/Config.h"
#include "settings/FileStore.h"
#include "settings/ProfileFile.h"
#include "settings/ProgramSettings.h"
#include "testsupport/TempFolder.h"
#include "settings/tests/Utf16Bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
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

// A settings file saved as "Unicode" (UTF-16 with a byte-order mark, either
// byte order): the eight keys are read from it, and a save writes it back in
// UTF-16 of the same order, changing the eight values and nothing else.
TEST_F(SettingsTest, Utf16FilesAreReadAndSavedInTheirEncoding)
{
    const std::u16string stored = u"; saved by hand \u00FCber \u263A \U0001D11E\r\n"
                                  u"[SPEED]\r\nPlaySpeed:=9\r\n"
                                  u"[GENERAL]\r\nAlwaysHint:=0\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=0\r\n"
                                  u"[Mine]\r\nnote=caf\u00E9\r\n"
                                  u"[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\n"
                                  u"[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=C:\\My Sounds\\go.wav\r\n";
    const std::u16string saved = u"; saved by hand \u00FCber \u263A \U0001D11E\r\n"
                                 u"[SPEED]\r\nPlaySpeed:=4\r\n"
                                 u"[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
                                 u"[Mine]\r\nnote=caf\u00E9\r\n"
                                 u"[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\n"
                                 u"[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Quillfen.wav\r\n";
    for (bool little : {true, false}) {
        SCOPED_TRACE(little ? "little endian" : "big endian");
        WriteIni(Utf16FileBytes(stored, little));
        LoadSettings();
        EXPECT_EQ(Describe(ProgramSettings), Describe(SomeValues()));

        SaveSettings(ProgramSettingsRecord());
        EXPECT_EQ(ReadIni(), Utf16FileBytes(saved, little));
        LoadSettings();
        EXPECT_EQ(Describe(ProgramSettings), Describe(ProgramSettingsRecord()));
    }
}

TEST_F(SettingsTest, NewKeysGoIntoAUtf16FileAsUtf16)
{
    WriteIni(Utf16FileBytes(u"[GENERAL]\r\nTheme=dark\r\n", false));
    SaveSettings(SomeValues());
    EXPECT_EQ(ReadIni(), Utf16FileBytes(u"[GENERAL]\r\nTheme=dark\r\nAlwaysHint:=0\r\nMinimizeToTray:=1\r\n"
                                        u"AlwaysOnTop:=0\r\n"
                                        u"[SPEED]\r\nPlaySpeed:=9\r\n"
                                        u"[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\n"
                                        u"[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=C:\\My Sounds\\go.wav\r\n",
                                        false));
}

// Temporary files that a save cut short left beside the settings file go
// with the next save that succeeds; other files stay.
TEST_F(SettingsTest, ASaveRemovesTheTemporaryFilesOfASaveCutShort)
{
    WriteIni(kFirstSave);
    const std::vector<std::string> kept = {"Other.ini.saving-abc123", "Quillfen.ini", "Quillfen.ini.backup",
                                           "Quillfen.ini.saving-abc", "Quillfen.ini.saving-abc1234",
                                           "Quillfen.ini.saving-ab.123"};
    for (const std::string& name : kept)
        if (name != "Quillfen.ini")
            m_folder.Write(name, "keep");
    m_folder.Write("Quillfen.ini.saving-aB3xY9", std::string(kFirstSave).substr(0, 20));
    m_folder.Write("Quillfen.ini.saving-000000", "");

    SaveSettings(SomeValues());
    ExpectFileHolds(SomeValues());
    std::vector<std::string> sorted = kept;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(m_folder.Files(), sorted);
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
// The settings file is a link: the save writes the file it leads to and the
// link stays a link.
TEST_F(SettingsTest, SavingThroughALinkWritesItsTarget)
{
    namespace fs = std::filesystem;
    const fs::path ini = m_folder.Path() / "Quillfen.ini";
    const fs::path shared = m_folder.Path() / "shared";
    struct Case {
        const char* name;
        fs::path linkTarget; // what Quillfen.ini points at
        fs::path file;       // the file that gets the settings
        bool fileExists;
    };
    const Case cases[] = {
        {"absolute link", shared / "real.ini", shared / "real.ini", true},
        {"relative link", fs::path("shared") / "real.ini", shared / "real.ini", true},
        {"link to a link", shared / "second-link.ini", shared / "real.ini", true},
        {"link to a file not yet there", shared / "new.ini", shared / "new.ini", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(shared);
        fs::remove(ini);
        fs::create_directory(shared);
        if (c.fileExists)
            m_folder.Write("shared/real.ini", "; shared\r\n[SPEED]\r\nPlaySpeed:=2\r\n");
        fs::create_symlink("real.ini", shared / "second-link.ini");
        fs::create_symlink(c.linkTarget, ini);

        SaveSettings(SomeValues());
        EXPECT_TRUE(fs::is_symlink(ini));
        EXPECT_EQ(fs::read_symlink(ini), c.linkTarget);
        ExpectFileHolds(SomeValues());
        std::ifstream in(c.file, std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(content.find("PlaySpeed:=9"), std::string::npos);
        EXPECT_EQ(content.rfind("; shared", 0) == 0, c.fileExists);
        EXPECT_EQ(fs::is_symlink(shared / "second-link.ini"), true);
        // Nothing left in either folder but the files of the case.
        EXPECT_EQ(m_folder.Files(), (std::vector<std::string>{"Quillfen.ini", "shared"}));
    }
}

// The user may write the settings file but not its folder: no temporary file
// can be made there, so the save writes the file in place. The save runs in a
// child process without the super-user's rights, which would ignore the
// folder's permissions.
TEST_F(SettingsTest, FileWritableInAFolderThatIsNotIsSavedInPlace)
{
    WriteIni(std::string("; mine\r\n") + kFirstSave);
    const auto ini = m_folder.Path() / "Quillfen.ini";
    ASSERT_EQ(::chmod(ini.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(m_folder.Path().c_str(), 0555), 0);
    struct stat before;
    ASSERT_EQ(::stat(ini.c_str(), &before), 0);

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        SaveSettings(SomeValues());
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(m_folder.Path().c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "could not drop the super-user's rights";

    ExpectFileHolds(SomeValues());
    EXPECT_EQ(ReadIni().rfind("; mine\r\n[SPEED]\r\nPlaySpeed:=9\r\n", 0), 0u);
    struct stat after;
    ASSERT_EQ(::stat(ini.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file, written in place";
    EXPECT_EQ(after.st_mode & 07777, 0666u);
    EXPECT_EQ(m_folder.Files(), std::vector<std::string>{"Quillfen.ini"});

    // Written in place, the content may also shrink: nothing of the old tail stays.
    WriteIni(kFirstSave + std::string(5000, ';'));
    ::chmod(m_folder.Path().c_str(), 0555);
    child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        ::_exit(WriteWholeFile(CConfig().Path(), "[SPEED]\r\nPlaySpeed:=3\r\n") ? 0 : 1);
    }
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(m_folder.Path().c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadIni(), "[SPEED]\r\nPlaySpeed:=3\r\n");
}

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
