#include "settings/ProfileFile.h"

#include "settings/IniFile.h"

#include <limits>

namespace {

// The default as the value buffer returns it.
std::string CutToBuffer(const std::string& text, size_t bufferChars)
{
    return text.substr(0, bufferChars == 0 ? 0 : bufferChars - 1);
}

} // namespace

bool IniFileFindValue(const IniFile& file, const std::string& section, const std::string& key, std::string& value,
                      size_t bufferChars)
{
    if (file.encoding == IniEncoding::Bytes)
        return IniFindValue(file.text, section, key, value, bufferChars);
    // Cut in the program's characters, not in the UTF-8 bytes.
    std::string found;
    if (!IniFindValue(file.text, file.FromProgram(section), file.FromProgram(key), found,
                      std::numeric_limits<size_t>::max()))
        return false;
    value = CutToBuffer(file.ToProgram(found), bufferChars);
    return true;
}

int32_t IniFileFindInt(const IniFile& file, const std::string& section, const std::string& key,
                       int32_t defaultValue)
{
    return IniFindInt(file.text, file.FromProgram(section), file.FromProgram(key), defaultValue);
}

std::string ProfileGetString(const std::string& path, const std::string& section, const std::string& key,
                             const std::string& defaultValue, size_t bufferChars)
{
    IniFile file;
    std::string value;
    if (ReadIniFile(path, file) == FileRead::Ok && IniFileFindValue(file, section, key, value, bufferChars))
        return value;
    return CutToBuffer(defaultValue, bufferChars);
}

int32_t ProfileGetInt(const std::string& path, const std::string& section, const std::string& key,
                      int32_t defaultValue)
{
    IniFile file;
    if (ReadIniFile(path, file) != FileRead::Ok)
        return defaultValue;
    return IniFileFindInt(file, section, key, defaultValue);
}

bool ProfileWriteString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value)
{
    return ProfileWriteEntries(path, {ProfileEntry{section, key, value}});
}

bool ProfileWriteEntries(const std::string& path, const std::vector<ProfileEntry>& entries)
{
    IniFile file;
    FileRead read = ReadIniFile(path, file);
    // A file that is there but cannot be read is never overwritten.
    if (read == FileRead::Failed)
        return false;
    IniFile updated = file;
    for (const ProfileEntry& e : entries)
        updated.text = IniSetValue(updated.text, file.FromProgram(e.section), file.FromProgram(e.key),
                                   file.FromProgram(e.value));
    if (read == FileRead::Ok && updated.text == file.text)
        return true; // nothing to change
    return WriteIniFile(path, updated);
}
