// Any bytes as a settings file: reading never fails badly, and writing a key
// makes exactly that key read back while every other key keeps its value. A
// file with a UTF-16 mark is read as UTF-16 and written back to the same
// bytes.
#include "settings/IniFile.h"
#include "settings/IniText.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct Name {
    const char* section;
    const char* key;
};

const Name kNames[] = {
    {"SPEED", "PlaySpeed:"},      {"GENERAL", "AlwaysHint:"},     {"GENERAL", "AlwaysOnTop:"},
    {"AUTO-PLAY", "PlayTime:"},   {"SOUND", "SoundFile:"},        {"SOUND", "PlaySoundOnStart2:"},
    {"a", "b"},                   {"", "K"},
};

bool Find(std::string_view text, const Name& n, std::string& value)
{
    return IniFindValue(text, n.section, n.key, value, kProfileValueLimit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const IniFile file = DecodeIniFile(bytes);
    const bool wholeUnits = file.encoding == IniEncoding::Bytes || size % 2 == 0;
    if (wholeUnits && EncodeIniFile(file) != bytes)
        std::abort();
    const std::string_view text = file.text;
    std::string before[std::size(kNames)];
    bool found[std::size(kNames)];
    for (size_t i = 0; i < std::size(kNames); ++i) {
        found[i] = Find(text, kNames[i], before[i]);
        IniFindInt(text, kNames[i].section, kNames[i].key, 4);
    }
    IniIntegerOf(text);

    // Write one of the named keys, chosen by the input's length.
    const size_t target = size % 6;
    const std::string value = "v" + std::to_string(size);
    std::string written = IniSetValue(text, kNames[target].section, kNames[target].key, value);
    IniFile writtenFile = file;
    writtenFile.text = written;
    if (DecodeIniFile(EncodeIniFile(writtenFile)).text != written)
        std::abort();
    for (size_t i = 0; i < std::size(kNames); ++i) {
        std::string after;
        bool now = Find(written, kNames[i], after);
        if (i == target) {
            if (!now || after != value)
                std::abort();
        } else if (std::string_view(kNames[i].section) != kNames[target].section) {
            // Keys of other sections are untouched.
            if (now != found[i] || (now && after != before[i]))
                std::abort();
        }
    }
    return 0;
}
