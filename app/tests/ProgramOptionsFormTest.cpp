#include "app/ProgramOptionsForm.h"
#include "platform/SimDesktop.h"
#include "settings/ProgramSettings.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

std::string Describe(const ProgramSettingsRecord& s)
{
    return std::to_string(s.playSpeed) + " " + std::to_string(s.alwaysHint) + " " +
           std::to_string(s.minimizeToTray) + " " + std::to_string(s.alwaysOnTop) + " " +
           std::to_string(s.alwaysPlayAgain) + " " + std::to_string(s.playTime) + " " +
           std::to_string(s.playSoundOnStart) + " " + s.soundFile;
}

// The options dialog of a program installed in a fresh folder, against the
// real settings file there.
class ProgramOptionsFormTest : public testing::Test {
protected:
    ProgramOptionsFormTest() : m_use(m_desktop)
    {
        m_desktop.SetModuleFileName(m_folder.WindowsFile("Keelmate.exe"));
        ProgramSettings = ProgramSettingsRecord();
    }

    std::string ReadIni() const { return m_folder.Read("Quillfen.ini"); }

    TempFolder m_folder;
    SimDesktop m_desktop;
    ScopedPlatform m_use;
    ProgramOptionsForm m_form;
};

TEST(ProgramOptionsCaption, ShowsTheSpeedAfterEightBlanks)
{
    EXPECT_EQ(SpeedCaption(1), "Play Speed        1  ");
    EXPECT_EQ(SpeedCaption(4), "Play Speed        4  ");
    EXPECT_EQ(SpeedCaption(10), "Play Speed        10  ");
}

TEST_F(ProgramOptionsFormTest, EachBoxEnablesItsOwnControls)
{
    struct Case {
        bool playSound;
        bool playAgain;
        OptionsEnabled expected; // sound edit, play, browse, list
    };
    const Case cases[] = {
        {false, false, {false, false, false, false}},
        {true, false, {true, true, true, false}},
        {false, true, {false, false, false, true}},
        {true, true, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sound " << c.playSound << " again " << c.playAgain);
        m_form.Values().playSoundOnStart = c.playSound;
        m_form.Values().alwaysPlayAgain = c.playAgain;
        EXPECT_TRUE(m_form.Enabled() == c.expected);
    }
}

TEST_F(ProgramOptionsFormTest, OpensWithTheSettingsInForce)
{
    m_form.Open();
    EXPECT_EQ(Describe(m_form.Values()), "4 1 0 1 1 6 0 Quillfen.wav");
    EXPECT_EQ(m_form.Caption(), "Play Speed        4  ");
    EXPECT_TRUE(m_form.Enabled() == (OptionsEnabled{false, false, false, true}));

    ProgramSettings.playSpeed = 7;
    ProgramSettings.alwaysHint = false;
    ProgramSettings.playTime = 9; // out of the list: shown without a selection
    ProgramSettings.soundFile = "sub/start.wav";
    m_form.Open();
    EXPECT_EQ(Describe(m_form.Values()), "7 0 0 1 1 9 0 sub/start.wav");
}

TEST_F(ProgramOptionsFormTest, OpeningRepairsOnlyAnOutOfRangeSpeed)
{
    for (int32_t speed : {0, 11, -5}) {
        ProgramSettings.playSpeed = speed;
        m_form.Open();
        EXPECT_EQ(m_form.Values().playSpeed, 4);
        EXPECT_EQ(ProgramSettings.playSpeed, 4);
    }
    EXPECT_FALSE(m_folder.Exists("Quillfen.ini"));
}

TEST_F(ProgramOptionsFormTest, PlayAgainAndPlayTimeGoTogether)
{
    m_form.Open();
    ProgramSettingsRecord& v = m_form.Values();
    v.playTime = 2; // "4 hour"
    v.alwaysPlayAgain = false;
    m_form.AlwaysPlayAgainClicked(true);
    EXPECT_EQ(v.playTime, kNeverStop);
    EXPECT_FALSE(m_form.Enabled().playTimeList);

    v.alwaysPlayAgain = true;
    m_form.AlwaysPlayAgainClicked(false);
    EXPECT_EQ(v.playTime, kNeverStop);
    EXPECT_TRUE(m_form.Enabled().playTimeList);

    // A box that stays clear keeps whatever the list holds.
    v.alwaysPlayAgain = false;
    v.playTime = 3;
    m_form.AlwaysPlayAgainClicked(false);
    EXPECT_EQ(v.playTime, 3);

    v.playTime = 3; // "8 hour"
    m_form.PlayTimeSelected();
    EXPECT_TRUE(v.alwaysPlayAgain);
    ASSERT_TRUE(m_form.Save());
    LoadSettings();
    EXPECT_EQ(ProgramSettings.playTime, 3);
    EXPECT_TRUE(ProgramSettings.alwaysPlayAgain);
}

TEST_F(ProgramOptionsFormTest, OkWritesAllEightKeysInOrder)
{
    struct Case {
        const char* name;
        ProgramSettingsRecord values;
        const char* file;
    };
    ProgramSettingsRecord unchanged;
    ProgramSettingsRecord everyBoxFlipped;
    everyBoxFlipped.playSpeed = 10;
    everyBoxFlipped.alwaysHint = false;
    everyBoxFlipped.minimizeToTray = true;
    everyBoxFlipped.alwaysOnTop = false;
    everyBoxFlipped.alwaysPlayAgain = false;
    everyBoxFlipped.playSoundOnStart = true;
    everyBoxFlipped.soundFile = "C:\\My Sounds\\go.wav";
    ProgramSettingsRecord noSelection;
    noSelection.playSpeed = 1;
    noSelection.playTime = -1;
    noSelection.soundFile = "";
    const Case cases[] = {
        {"nothing changed", unchanged,
         "[SPEED]\r\nPlaySpeed:=4\r\n[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
         "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\n[SOUND]\r\nPlaySoundOnStart2:=0\r\n"
         "SoundFile:=Quillfen.wav\r\n"},
        {"every box flipped", everyBoxFlipped,
         "[SPEED]\r\nPlaySpeed:=10\r\n[GENERAL]\r\nAlwaysHint:=0\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=0\r\n"
         "[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\n[SOUND]\r\nPlaySoundOnStart2:=1\r\n"
         "SoundFile:=C:\\My Sounds\\go.wav\r\n"},
        {"no list selection, empty sound", noSelection,
         "[SPEED]\r\nPlaySpeed:=1\r\n[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
         "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=-1\r\n[SOUND]\r\nPlaySoundOnStart2:=0\r\n"
         "SoundFile:=\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_folder.Path() / "Quillfen.ini");
        m_form.Values() = c.values;
        ASSERT_TRUE(m_form.Save());
        EXPECT_EQ(ReadIni(), c.file);
        // Saving again with nothing changed still leaves every key in place.
        ASSERT_TRUE(m_form.Save());
        EXPECT_EQ(ReadIni(), c.file);
    }
}

TEST_F(ProgramOptionsFormTest, DefaultShowsTheDefaultsAndCancelKeepsTheFile)
{
    const std::string stored = "[SPEED]\r\nPlaySpeed:=9\r\n[GENERAL]\r\nAlwaysHint:=0\r\nMinimizeToTray:=1\r\n"
                               "AlwaysOnTop:=0\r\n[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=2\r\n"
                               "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=D:\\x.wav\r\n";
    m_folder.Write("Quillfen.ini", stored);
    LoadSettings();
    const std::string inForce = Describe(ProgramSettings);

    m_form.Open();
    m_form.Values().playSpeed = 2;
    m_form.Values().alwaysPlayAgain = false;
    m_form.AlwaysPlayAgainClicked(true);
    m_form.ApplyDefaults();
    EXPECT_EQ(Describe(m_form.Values()), "4 1 0 1 1 6 0 Quillfen.wav");
    EXPECT_EQ(m_form.Caption(), "Play Speed        4  ");
    EXPECT_TRUE(m_form.Enabled() == (OptionsEnabled{false, false, false, true}));

    // Cancel: the form is dropped without saving.
    EXPECT_EQ(ReadIni(), stored);
    EXPECT_EQ(Describe(ProgramSettings), inForce);
}

TEST_F(ProgramOptionsFormTest, FailedSaveIsReportedAndKeepsTheOldFile)
{
    const std::string old = "[SPEED]\r\nPlaySpeed:=3\r\n[Notes]\r\nText=" + std::string(2000, 'n') + "\r\n";
    m_folder.Write("Quillfen.ini", old);
    std::filesystem::permissions(m_folder.Path() / "Quillfen.ini",
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    m_form.Open();
    m_form.Values().playSpeed = 8;
    EXPECT_FALSE(m_form.Save());
    EXPECT_EQ(ReadIni(), old);
    EXPECT_EQ(m_folder.Files(), std::vector<std::string>{"Quillfen.ini"});

#ifndef _WIN32
    // A full disk: the new text does not fit, the old file stays whole.
    std::filesystem::permissions(m_folder.Path() / "Quillfen.ini", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous;
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    bool saved = m_form.Save();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadIni(), old);
    EXPECT_EQ(m_folder.Files(), std::vector<std::string>{"Quillfen.ini"});
#endif
}

} // namespace
