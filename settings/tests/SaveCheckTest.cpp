// CanSaveFile: whether a save could succeed, asked without writing anything.

#include "settings/FileStore.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

TEST(CanSaveFile, AnswersWithoutLeavingAnythingBehind)
{
    TempFolder folder;
    EXPECT_TRUE(CanSaveFile(folder.WindowsFile("Quillfen.ini"))); // no file yet, the folder takes one
    EXPECT_TRUE(folder.Files().empty());

    folder.Write("Quillfen.ini", "[SPEED]\r\nPlaySpeed:=2\r\n");
    EXPECT_TRUE(CanSaveFile(folder.WindowsFile("Quillfen.ini")));
    EXPECT_EQ(folder.Read("Quillfen.ini"), "[SPEED]\r\nPlaySpeed:=2\r\n");
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"Quillfen.ini"});

    std::filesystem::permissions(folder.Path() / "Quillfen.ini",
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_FALSE(CanSaveFile(folder.WindowsFile("Quillfen.ini"))); // a read-only file is never written
    std::filesystem::permissions(folder.Path() / "Quillfen.ini", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);

    EXPECT_FALSE(CanSaveFile(folder.WindowsFile("gone") + "\\Quillfen.ini")); // no such folder
}

#ifndef _WIN32
// A folder the user may not write, without the file: asked in a child
// process without the super-user's rights, which would ignore the folder's
// permissions.
TEST(CanSaveFile, ReadOnlyFolderWithoutTheFileCannotBeSavedIn)
{
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        ::_exit(CanSaveFile(folder.WindowsFile("Quillfen.ini")) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(folder.Path().c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: could not drop the super-user's rights";
}
#endif

} // namespace
