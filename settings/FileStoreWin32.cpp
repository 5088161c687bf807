// Whole-file saves on Windows: a temporary file in the same folder, flushed,
// then moved over the old one with MoveFileExA; in place where that cannot
// be done, as the profile functions write.
#include "settings/FileStore.h"

#include "platform/ProgramFolder.h"

#include <windows.h>

#include <atomic>

namespace {

// Tries and the pause between them while another program holds the file:
// about a second in all.
constexpr int kReplaceTries = 9;
constexpr DWORD kReplacePauseMs = 125;

std::string NameOf(const std::string& path)
{
    return path.substr(FolderOfPath(path).size());
}

// A closing guard for a file handle.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }
    bool Close()
    {
        bool ok = !Valid() || CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE m_handle;
};

// The file a link leads to (the path itself when it is no link or leads nowhere yet).
std::string FollowLinks(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return path;
    FileHandle file(CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.Valid())
        return path;
    char buffer[MAX_PATH * 4];
    DWORD length = GetFinalPathNameByHandleA(file.Get(), buffer, sizeof buffer, FILE_NAME_NORMALIZED);
    if (length == 0 || length >= sizeof buffer)
        return path;
    std::string final(buffer, length);
    if (final.compare(0, 8, "\\\\?\\UNC\\") == 0)
        return "\\\\" + final.substr(8);
    if (final.compare(0, 4, "\\\\?\\") == 0)
        return final.substr(4);
    return final;
}

bool WriteAll(HANDLE file, const std::string& content)
{
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        DWORD chunk = left > 0x10000000 ? 0x10000000 : DWORD(left);
        DWORD written = 0;
        if (!WriteFile(file, p, chunk, &written, nullptr) || written != chunk)
            return false;
        p += written;
        left -= written;
    }
    return true;
}

bool SetSize(HANDLE file, LONGLONG size)
{
    LARGE_INTEGER at;
    at.QuadPart = size;
    return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

// Writes the content over the file's own bytes, sharing it with whoever holds
// it open. Space for a longer content is claimed first, so a full disk stops
// the write before it has changed anything.
bool WriteInPlace(const std::string& target, const std::string& content)
{
    FileHandle file(CreateFileA(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid())
        return false;
    LARGE_INTEGER size;
    bool ok = GetFileSizeEx(file.Get(), &size);
    if (ok && LONGLONG(content.size()) > size.QuadPart)
        ok = SetSize(file.Get(), LONGLONG(content.size()));
    LARGE_INTEGER start{};
    ok = ok && SetFilePointerEx(file.Get(), start, nullptr, FILE_BEGIN) && WriteAll(file.Get(), content) &&
         SetEndOfFile(file.Get()) && FlushFileBuffers(file.Get());
    return file.Close() && ok;
}

// A new, empty temporary file beside the target; its name, or empty when the
// folder takes no new file.
std::string CreateTempFile(const std::string& target, DWORD& error)
{
    // Names from the clock, the process and a counter; CREATE_NEW never
    // takes a name that is there already.
    static std::atomic<unsigned> counter{0};
    const char letters[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    unsigned long long seed = (unsigned long long)GetTickCount64() * 2654435761u ^ GetCurrentProcessId() << 20;
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned long long n = seed + 7919ull * counter++;
        std::string name = target + kSaveMark;
        for (int i = 0; i < 6; ++i, n /= 62)
            name += letters[n % 62];
        HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return name;
        }
        error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return std::string();
    }
    return std::string();
}

bool WriteTempFile(const std::string& temp, const std::string& content)
{
    FileHandle file(CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
    bool ok = file.Valid() && WriteAll(file.Get(), content) && FlushFileBuffers(file.Get());
    return file.Close() && ok;
}

// Moves the temporary file over the target, waiting a little for a program
// that holds the target open. False with the last error of the last try.
bool ReplaceWithRetries(const std::string& temp, const std::string& target, DWORD& error)
{
    for (int attempt = 0; attempt < kReplaceTries; ++attempt) {
        if (attempt > 0)
            Sleep(kReplacePauseMs);
        if (MoveFileExA(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        error = GetLastError();
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED && error != ERROR_LOCK_VIOLATION)
            return false;
    }
    return false;
}

void RemoveLeftovers(const std::string& target)
{
    const std::string folder = FolderOfPath(target), name = NameOf(target);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((target + kSaveMark + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (IsSaveLeftover(found.cFileName, name))
            DeleteFileA((folder + found.cFileName).c_str());
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

} // namespace

bool CanSaveFile(const std::string& path)
{
    const std::string target = FollowLinks(path);
    DWORD attributes = GetFileAttributesA(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
            return false;
        // Opened for writing and closed again: nothing is written.
        FileHandle file(CreateFileA(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        return file.Valid();
    }
    // No file yet: a probe file the folder takes is gone again when closed.
    const std::string probe = target + kSaveMark + "probe";
    FileHandle file(CreateFileA(probe.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return file.Valid();
}

bool WriteWholeFile(const std::string& path, const std::string& content)
{
    const std::string target = FollowLinks(path);
    DWORD attributes = GetFileAttributesA(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        return false;

    DWORD error = 0;
    const std::string temp = CreateTempFile(target, error);
    bool ok;
    if (temp.empty()) {
        // The folder takes no new file; the file itself may still be writable.
        ok = exists && error == ERROR_ACCESS_DENIED && WriteInPlace(target, content);
    } else if (!WriteTempFile(temp, content)) {
        DeleteFileA(temp.c_str());
        ok = false;
    } else if (ReplaceWithRetries(temp, target, error)) {
        ok = true;
    } else {
        DeleteFileA(temp.c_str());
        // Held open by another program all along: write as it shares the file.
        const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
                          error == ERROR_LOCK_VIOLATION;
        ok = exists && held && WriteInPlace(target, content);
    }
    if (ok)
        RemoveLeftovers(target);
    return ok;
}
