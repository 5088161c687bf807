#include "settings/FileStore.h"

#include <cerrno>
#include <cstdio>

std::string NativePath(const std::string& path)
{
#ifdef _WIN32
    return path;
#else
    std::string native = path;
    for (char& c : native)
        if (c == '\\')
            c = '/';
    return native;
#endif
}

FileRead ReadWholeFile(const std::string& path, std::string& content)
{
    content.clear();
    errno = 0;
    std::FILE* file = std::fopen(NativePath(path).c_str(), "rb");
    if (!file)
        return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        content.append(buffer, got);
    bool ok = !std::ferror(file);
    std::fclose(file);
    if (!ok)
        content.clear();
    return ok ? FileRead::Ok : FileRead::Failed;
}

bool IsSaveLeftover(const std::string& fileName, const std::string& savedFileName)
{
    const std::string prefix = savedFileName + kSaveMark;
    if (fileName.size() != prefix.size() + 6 || fileName.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (size_t i = prefix.size(); i < fileName.size(); ++i) {
        const char c = fileName[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}
