#include "platform/ProgramFolder.h"

#include "platform/SimDesktop.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramFolder, FolderEndsAtTheLastSeparatorOfEitherKind)
{
    struct Case {
        const char* path;
        const char* folder;
    };
    const Case cases[] = {
        {"C:\\Games\\Keelmate\\Keelmate.exe", "C:\\Games\\Keelmate\\"},
        {"C:/Games/Keelmate/Keelmate.exe", "C:/Games/Keelmate/"},
        {"C:\\Games/Keelmate\\Keelmate.exe", "C:\\Games/Keelmate\\"},
        {"C:/Games\\Keelmate.exe", "C:/Games\\"},
        {"\\\\server\\share\\Keelmate.exe", "\\\\server\\share\\"},
        {"C:\\Keelmate.exe", "C:\\"},
        {"C:\\Games\\", "C:\\Games\\"},
        {"Keelmate.exe", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
}

TEST(ProgramFolder, IsTheExecutablesFolder)
{
    SimDesktop desktop;
    ScopedPlatform use(desktop);
    desktop.SetModuleFileName("E:\\Apps\\Tools\\Keelmate.exe");
    EXPECT_EQ(ProgramFolder(), "E:\\Apps\\Tools\\");
    desktop.SetModuleFileName("/opt/keelmate/keelmate");
    EXPECT_EQ(ProgramFolder(), "/opt/keelmate/");
    desktop.SetModuleFileName("Keelmate.exe");
    EXPECT_EQ(ProgramFolder(), "");
}

} // namespace
