#include "platform/ProgramFolder.h"
#include "platform/Win32Platform.h"
#include "testsupport/TempFolder.h"
#include "support/TidewellLibrary.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// The test program's folder, with its trailing separator.
std::string TestProgramFolder()
{
    return FolderOfPath(ModulePath(nullptr));
}

// The working folder for one test.
class InFolder {
public:
    explicit InFolder(const std::string& folder)
    {
        char previous[MAX_PATH * 4];
        GetCurrentDirectoryA(DWORD(sizeof previous), previous);
        m_previous = previous;
        SetCurrentDirectoryA(folder.c_str());
    }
    ~InFolder() { SetCurrentDirectoryA(m_previous.c_str()); }

private:
    std::string m_previous;
};

TEST(TidewellLibrary, LoadsTheFileBesideTheProgram)
{
    TidewellLibrary library;
    ASSERT_TRUE(library.Load());
    EXPECT_TRUE(library.Available());
    HMODULE module = GetModuleHandleA(kTidewellFileName);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(ModulePath(module), TestProgramFolder() + kTidewellFileName);
}

// Only the named folder counts: a library of that name in the working folder
// or anywhere along the search path is never taken.
TEST(TidewellLibrary, FolderWithoutTheLibraryLeavesItUnavailable)
{
    TempFolder empty;
    InFolder workingFolder(TestProgramFolder()); // holds a real Tidewell.dll
    TidewellLibrary library;
    EXPECT_FALSE(library.Load(empty.WindowsPath()));
    EXPECT_FALSE(library.Available());
    EXPECT_EQ(GetModuleHandleA(kTidewellFileName), nullptr);
    // Calls on a missing library do nothing.
    library.HelpFile();
    library.BugReport("hlpmenu", 0);
}

TEST(TidewellLibrary, FileThatIsNoLibraryIsRefused)
{
    TempFolder folder;
    folder.Write(kTidewellFileName, "MZ but nothing else");
    TidewellLibrary library;
    EXPECT_FALSE(library.Load(folder.WindowsPath()));
    EXPECT_FALSE(library.Available());
}

} // namespace
