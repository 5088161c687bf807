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
