#include "platform/ProgramFolder.h"

#include "platform/Platform.h"

std::string FolderOfPath(const std::string& path)
{
    const size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

std::string ProgramFolder()
{
    return FolderOfPath(CurrentPlatform().ModuleFileName());
}
