#include "settings/ProfileFile.h"

#include "settings/FileStore.h"

std::string ProfileGetString(const std::string& path, const std::string& section, const std::string& key,
                             const std::string& defaultValue, size_t bufferChars)
{
    std::string text, value;
    if (ReadWholeFile(path, text) == FileRead::Ok && IniFindValue(text, section, key, value, bufferChars))
        return value;
    return defaultValue.substr(0, bufferChars == 0 ? 0 : bufferChars - 1);
}

int32_t ProfileGetInt(const std::string& path, const std::string& section, const std::string& key,
                      int32_t defaultValue)
{
    std::string text;
    if (ReadWholeFile(path, text) != FileRead::Ok)
        return defaultValue;
    return IniFindInt(text, section, key, defaultValue);
}

bool ProfileWriteString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value)
{
    return ProfileWriteEntries(path, {ProfileEntry{section, key, value}});
}

bool ProfileWriteEntries(const std::string& path, const std::vector<ProfileEntry>& entries)
{
    std::string text;
    FileRead read = ReadWholeFile(path, text);
    // A file that is there but cannot be read is never overwritten.
    if (read == FileRead::Failed)
        return false;
    std::string updated = text;
    for (const ProfileEntry& e : entries)
        updated = IniSetValue(updated, e.section, e.key, e.value);
    if (read == FileRead::Ok && updated == text)
        return true; // nothing to change
    return WriteFileAtomically(path, updated);
}
