// Whole-file saves on POSIX systems: a temporary file in the same folder,
// fsync, rename; in place where the folder takes no new file.
#include "settings/FileStore.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool WriteAll(int fd, const std::string& content)
{
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t written = ::write(fd, p, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += written;
        left -= size_t(written);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of links ends at (the path itself when it is no link). A
// link to a file not yet there gives that file's path.
std::string FollowLinks(std::string path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::vector<char> target(size_t(info.st_size > 0 ? info.st_size : PATH_MAX) + 1);
        ssize_t length = ::readlink(path.c_str(), target.data(), target.size() - 1);
        if (length < 0)
            return path;
        std::string next(target.data(), size_t(length));
        path = next.front() == '/' ? next : FolderOf(path) + "/" + next;
    }
    return path; // a loop of links: the save fails on it
}

// Writes the content over the file's own bytes. Space for a longer content
// is claimed first, so a full disk stops the write before it has changed
// anything.
bool WriteInPlace(const std::string& target, const std::string& content)
{
    int fd = ::open(target.c_str(), O_WRONLY);
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0;
    if (ok && off_t(content.size()) > info.st_size) {
        int error = ::posix_fallocate(fd, 0, off_t(content.size()));
        // A file system that cannot reserve space is written without.
        ok = error != ENOSPC && error != EDQUOT && error != EFBIG;
    }
    ok = ok && WriteAll(fd, content) && ::ftruncate(fd, off_t(content.size())) == 0 && ::fsync(fd) == 0;
    return (::close(fd) == 0) && ok;
}

void SyncFolder(const std::string& folderPath)
{
    int folder = ::open(folderPath.c_str(), O_RDONLY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void RemoveLeftovers(const std::string& target)
{
    const std::string folder = FolderOf(target), name = NameOf(target);
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing))
        if (IsSaveLeftover(entry->d_name, name))
            ::unlink((folder + "/" + entry->d_name).c_str());
    ::closedir(listing);
}

} // namespace

bool CanSaveFile(const std::string& path)
{
    const std::string target = FollowLinks(NativePath(path));
    struct stat existing;
    if (::stat(target.c_str(), &existing) == 0)
        return S_ISREG(existing.st_mode) && (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
               ::access(target.c_str(), W_OK) == 0;
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    return ::access(folder.c_str(), W_OK) == 0;
}

bool WriteWholeFile(const std::string& path, const std::string& content)
{
    const std::string target = FollowLinks(NativePath(path));
    mode_t mode = 0666;
    struct stat existing;
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (!S_ISREG(existing.st_mode))
            return false;
        // A file nobody may write is read-only, whoever runs the program.
        if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return false;
        mode = existing.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }

    std::string pattern = target + kSaveMark + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        // The folder takes no new file; the file itself may still be writable.
        if (exists && (errno == EACCES || errno == EPERM)) {
            if (!WriteInPlace(target, content))
                return false;
            RemoveLeftovers(target);
            return true;
        }
        return false;
    }
    bool ok = WriteAll(fd, content) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(name.data(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(name.data());
        return false;
    }
    // Make the rename itself durable.
    SyncFolder(FolderOf(target));
    RemoveLeftovers(target);
    return true;
}
