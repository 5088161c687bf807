#include "settings/SoundFile.h"

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "settings/ProgramSettings.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A path cut into drive ("E:"), directory (up to and including the last
// separator), base name and extension (from the last dot, dot included).
struct PathParts {
    std::string drive, directory, base, extension;
};

PathParts SplitPath(const std::string& path)
{
    PathParts parts;
    size_t pos = 0;
    if (path.size() >= 2 && IsLetter(path[0]) && path[1] == ':') {
        parts.drive = path.substr(0, 2);
        pos = 2;
    }
    size_t lastSeparator = path.find_last_of("\\/");
    if (lastSeparator != std::string::npos && lastSeparator >= pos) {
        parts.directory = path.substr(pos, lastSeparator + 1 - pos);
        pos = lastSeparator + 1;
    }
    std::string rest = path.substr(pos);
    size_t dot = rest.rfind('.');
    if (dot == std::string::npos) {
        parts.base = rest;
    } else {
        parts.base = rest.substr(0, dot);
        parts.extension = rest.substr(dot);
    }
    return parts;
}

// Slashes become backslashes, one backslash is appended and every run of
// backslashes collapses to one, except the two that start a network path.
std::string NormaliseFolder(const std::string& folder)
{
    std::string slashed = folder + '\\';
    for (char& c : slashed)
        if (c == '/')
            c = '\\';
    bool network = folder.size() > 1 && IsSeparator(folder[0]) && IsSeparator(folder[1]);
    std::string out;
    for (char c : slashed)
        if (!(c == '\\' && !out.empty() && out.back() == '\\'))
            out += c;
    return network ? '\\' + out : out;
}

} // namespace

std::string GetAppFolder()
{
    std::string folder = ProgramFolder();
    if (!folder.empty())
        folder.pop_back(); // the separator
    return folder;
}

std::string ResolveAppPath(const std::string& folder, const std::string& file)
{
    PathParts name = SplitPath(file);
    if (!name.drive.empty())
        return file;
    if (file.size() >= 2 && IsSeparator(file[0]) && IsSeparator(file[1]))
        return file; // a network path
    PathParts base = SplitPath(NormaliseFolder(folder));
    if (!file.empty() && IsSeparator(file[0]))
        return base.drive + file; // rooted on the folder's drive

    std::string directory = base.directory + name.directory;
    std::string result = base.drive + directory;
    if (!directory.empty() && !IsSeparator(directory.back()))
        result += '\\';
    result += name.base;
    if (!name.extension.empty() && name.extension[0] != '.')
        result += '.';
    result += name.extension;
    return result;
}

void PlayAppSound(const std::string& file)
{
    if (file.empty())
        return;
    CurrentPlatform().PlaySoundFile(ResolveAppPath(GetAppFolder(), file));
}

void PlayStartupSound()
{
    if (ProgramSettings.playSoundOnStart)
        PlayAppSound(ProgramSettings.soundFile);
}
