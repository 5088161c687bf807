#include "platform/SimDesktop.h"
#include "settings/ProgramSettings.h"
#include "settings/SoundFile.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundFile, ResolveAppPath)
{
    struct Case {
        const char* folder;
        const char* file;
        const char* expected;
    };
    const Case cases[] = {
        {"E:\\Games/Tools", "sounds\\start.wav", "E:\\Games\\Tools\\sounds\\start.wav"},
        {"E:\\Games/Tools", "F:\\Media\\ding.wav", "F:\\Media\\ding.wav"},
        {"E:\\Games/Tools", "Quillfen.wav", "E:\\Games\\Tools\\Quillfen.wav"},
        {"E:\\Apps\\Tools", "Quillfen.wav", "E:\\Apps\\Tools\\Quillfen.wav"},
        // A full path is used exactly as stored, slashes and all.
        {"E:\\Apps", "C:/Media//x.wav", "C:/Media//x.wav"},
        // Only the folder is normalised; the name keeps its forward slash.
        {"E:\\Apps", "sub/start.wav", "E:\\Apps\\sub/start.wav"},
        {"E:\\Apps\\\\\\Tools\\", "a.wav", "E:\\Apps\\Tools\\a.wav"},
        {"E:/Apps//Tools//", "a.wav", "E:\\Apps\\Tools\\a.wav"},
        {"E:\\Apps", "noext", "E:\\Apps\\noext"},
        {"E:\\Apps", "two.dots.wav", "E:\\Apps\\two.dots.wav"},
        {"E:\\Apps", "dir.d\\name", "E:\\Apps\\dir.d\\name"},
        {"", "a.wav", "\\a.wav"},
        // Network folders keep their two leading backslashes.
        {"\\\\server\\share\\Keelmate", "a.wav", "\\\\server\\share\\Keelmate\\a.wav"},
        {"//server/share", "a.wav", "\\\\server\\share\\a.wav"},
        // A network name is absolute; a name rooted at a backslash lies on
        // the folder's drive.
        {"E:\\Apps", "\\\\server\\a.wav", "\\\\server\\a.wav"},
        {"E:\\Apps", "\\Media\\a.wav", "E:\\Media\\a.wav"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveAppPath(c.folder, c.file), c.expected) << c.folder << " + " << c.file;
}

TEST(SoundFile, GetAppFolder)
{
    SimDesktop desktop;
    ScopedPlatform use(desktop);
    desktop.SetModuleFileName("E:\\Apps\\Tools\\Keelmate.exe");
    EXPECT_EQ(GetAppFolder(), "E:\\Apps\\Tools");
    desktop.SetModuleFileName("Keelmate.exe");
    EXPECT_EQ(GetAppFolder(), "");
}

TEST(SoundFile, StartupSound)
{
    struct Case {
        bool playSoundOnStart;
        const char* soundFile;
        std::vector<std::string> played;
    };
    const Case cases[] = {
        {true, "Quillfen.wav", {"E:\\Apps\\Tools\\Quillfen.wav"}},
        {true, "D:\\ding.wav", {"D:\\ding.wav"}},
        {true, "", {}},
        {false, "Quillfen.wav", {}},
    };
    for (const Case& c : cases) {
        SimDesktop desktop;
        ScopedPlatform use(desktop);
        desktop.SetModuleFileName("E:\\Apps\\Tools\\Keelmate.exe");
        ProgramSettings.playSoundOnStart = c.playSoundOnStart;
        ProgramSettings.soundFile = c.soundFile;
        PlayStartupSound();
        EXPECT_EQ(desktop.PlayedSounds(), c.played) << c.playSoundOnStart << " " << c.soundFile;
    }
    ProgramSettings = ProgramSettingsRecord();
}

} // namespace
