// The developer's glyph dump: pictures of glyphs that read as '.', saved
// once per distinct picture, with their run lists in a trace file, so new
// templates can be written from them. No reading of the program turns it on.
#include "textrecog/TextRecog.h"

#include "platform/ProgramFolder.h"
#include "pixels/ColourSearch.h"
#include "pixels/ImageChecksum.h"
#include "pixels/SaveImageFile.h"
#include "textrecog/RunList.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace {

// Set by SetDumpFolder; empty means the default beside the executable.
std::string& ChosenFolder()
{
    static std::string folder;
    return folder;
}

std::string Folder()
{
    if (!ChosenFolder().empty())
        return ChosenFolder();
    return ProgramFolder() + "glyphdump";
}

// Appends one line to the trace file; the first line of a run starts it afresh.
void Trace(const std::string& line)
{
    static bool started = false;
    std::string path = Folder() + "/trace.txt";
    FILE* f = std::fopen(path.c_str(), started ? "ab" : "wb");
    started = true;
    if (!f)
        return;
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
}

} // namespace

void TextRecog::SetDumpFolder(const std::string& folder) { ChosenFolder() = folder; }

std::string TextRecog::DumpFolder() { return Folder(); }

void TextRecog::DumpGlyph(const CxImage& glyph, uint32_t textColour, uint32_t backgroundColour,
                          int tolerance) const
{
    static std::set<uint32_t> seen;
    static int fileNumber = 0;

    CxImage picture = glyph;
    ThresholdImage(picture, textColour, backgroundColour, tolerance);
    uint32_t sum;
    if (!ImageChecksum(picture, sum) || !seen.insert(sum).second)
        return;

    const std::string folder = Folder();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    ++fileNumber;
    std::string file = folder + "/glyph" + std::to_string(fileNumber) + ".bmp";
    SaveImageFile(picture, file.c_str());

    char checksum[16];
    std::snprintf(checksum, sizeof checksum, "%08X", sum);
    Trace("glyph " + std::to_string(fileNumber) + " checksum " + checksum + ": " +
          RunListText(RunList(picture, backgroundColour)));
}
