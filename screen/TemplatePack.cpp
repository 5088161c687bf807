#include "screen/TemplatePack.h"

#include "image/BmpFileReader.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "screen/GameScreen.h"
#include "pixels/SaveImageFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

namespace {

std::string PicturePath(const std::string& folder, int id) { return folder + "/" + std::to_string(id) + ".bmp"; }

bool FileExists(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

bool ReadTextFile(const std::string& path, std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    std::fclose(file);
    return true;
}

std::string SizeText(int32_t w, int32_t h) { return std::to_string(w) + " x " + std::to_string(h); }

// Why the picture cannot stand in for the built-in one; empty when it can.
std::string PictureProblem(const std::string& path, const CxImage& builtIn, CxImage& picture)
{
    if (!ReadBmpFile(path.c_str(), picture))
        return "not a readable uncompressed BMP file";
    if (picture.BitsPerPixel() != 24)
        return std::to_string(picture.BitsPerPixel()) + "-bit, not 24-bit";
    if (builtIn.IsValid() && (picture.Width() != builtIn.Width() || picture.Height() != builtIn.Height()))
        return SizeText(picture.Width(), picture.Height()) + " pixels, not " +
               SizeText(builtIn.Width(), builtIn.Height());
    return {};
}

std::vector<int> PackIds()
{
    std::vector<int> ids = ReaderTemplateIds();
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::string& InstalledStatus()
{
    static std::string status = "Template pack: none, built-in pictures";
    return status;
}

bool ParseChannel(std::istringstream& in, uint8_t& value)
{
    int v = -1;
    if (!(in >> v) || v < 0 || v > 255)
        return false;
    value = uint8_t(v);
    return true;
}

std::string Trim(const std::string& s)
{
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

TemplatePack ReadTemplatePack(const std::string& folder, const TemplateSource& builtIn)
{
    TemplatePack pack;
    pack.colours = BuiltInReaderColours();
    for (int id : PackIds()) {
        const std::string path = PicturePath(folder, id);
        if (!FileExists(path))
            continue;
        CxImage original;
        if (builtIn)
            builtIn(id, original);
        CxImage picture;
        const std::string problem = PictureProblem(path, original, picture);
        if (problem.empty())
            pack.pictures[id] = std::move(picture);
        else
            pack.problems.push_back({id, problem});
    }
    std::string text;
    if (ReadTextFile(folder + "/" + kPackColoursFile, text))
        pack.colourCount = ParsePackColours(text, pack.colours, pack.problems);
    return pack;
}

TemplateSource PackSource(const TemplatePack& pack, TemplateSource builtIn)
{
    auto pictures = std::make_shared<const std::map<int, CxImage>>(pack.pictures);
    return [pictures, builtIn](int id, CxImage& out) {
        auto it = pictures->find(id);
        if (it != pictures->end()) {
            out = it->second;
            return true;
        }
        return builtIn && builtIn(id, out);
    };
}

void InstallTemplatePack(const TemplatePack& pack, TemplateSource builtIn)
{
    SetTemplateSource(PackSource(pack, std::move(builtIn)));
    readerColours = pack.colours;
    InstalledStatus() = PackStatusLine(pack);
}

std::string PackStatusLine(const TemplatePack& pack)
{
    if (pack.pictures.empty() && pack.colourCount == 0)
        return "Template pack: none, built-in pictures";
    return "Template pack: " + std::to_string(pack.pictures.size()) + " pictures and " +
           std::to_string(pack.colourCount) + " colours replaced";
}

std::string PackProblemMessage(const TemplatePack& pack)
{
    if (pack.problems.empty())
        return {};
    std::string message = "These pictures of the template pack cannot be used; the built-in ones stay in force:\n";
    for (const PackProblem& p : pack.problems)
        message += (p.id ? std::to_string(p.id) + ".bmp" : std::string(kPackColoursFile)) + ": " + p.reason + "\n";
    return message;
}

std::string CurrentPackStatus() { return InstalledStatus(); }

std::string ProgramPackFolder()
{
    return ProgramFolder() + "templates";
}

TemplateSource ProgramBitmaps()
{
    return [](int id, CxImage& out) { return CurrentPlatform().LoadBitmapById(id, out); };
}

std::string FormatPackColours(const ReaderColours& colours, const std::vector<int>& colourIndexes)
{
    ReaderColours copy = colours;
    std::string text = "# Colours the reader looks for: name = red, green, blue\n";
    for (int index : colourIndexes) {
        const uint32_t c = ReaderColourAt(copy, index);
        text += std::string(ReaderColourName(index)) + " = " + std::to_string(RedOf(c)) + ", " +
                std::to_string(GreenOf(c)) + ", " + std::to_string(BlueOf(c)) + "\n";
    }
    return text;
}

int ParsePackColours(const std::string& text, ReaderColours& colours, std::vector<PackProblem>& problems)
{
    int count = 0;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        const size_t equals = line.find('=');
        const std::string name = Trim(line.substr(0, equals));
        int index = -1;
        for (int i = 0; i < kReaderColourCount; ++i)
            if (name == ReaderColourName(i))
                index = i;
        std::string values = equals == std::string::npos ? "" : line.substr(equals + 1);
        std::replace(values.begin(), values.end(), ',', ' ');
        std::istringstream in(values);
        uint8_t r = 0, g = 0, b = 0;
        std::string rest;
        if (index < 0 || !ParseChannel(in, r) || !ParseChannel(in, g) || !ParseChannel(in, b) || (in >> rest)) {
            problems.push_back({0, "cannot read \"" + line + "\""});
            continue;
        }
        ReaderColourAt(colours, index) = RgbColour(r, g, b);
        ++count;
    }
    return count;
}

bool WriteTemplatePack(const std::string& folder, const std::map<int, CxImage>& pictures,
                       const ReaderColours& colours, const std::vector<int>& colourIndexes)
{
    bool ok = true;
    for (const auto& [id, picture] : pictures)
        ok = SaveImageFile(picture, PicturePath(folder, id).c_str()) && ok;
    if (!colourIndexes.empty()) {
        const std::string text = FormatPackColours(colours, colourIndexes);
        FILE* file = std::fopen((folder + "/" + kPackColoursFile).c_str(), "wb");
        ok = file && std::fwrite(text.data(), 1, text.size(), file) == text.size() && ok;
        if (file)
            ok = std::fclose(file) == 0 && ok;
    }
    return ok;
}
