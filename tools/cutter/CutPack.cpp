// keelmate_cutter: makes a template pack from screenshots of the game.
//
//   keelmate_cutter --out FOLDER [--templates FOLDER] SHOT...
//
// Each SHOT is FILE:KIND followed by any of
//   @X,Y        the game area's origin in the picture (found from the anchors
//               of --templates when left out)
//   /E,E,...    the elements the picture shows, when not the kind's usual ones
//   #V          the alternative look its pictures have (0 = first)
//   +NAME=R,C   on a board picture: grid cell R,C shows marker NAME (hit,
//               marked, sunk or miss), whose colour is measured there
// --templates names the pictures in force (an earlier pack or the built-in
// bitmaps): they find origins and stay in force where the pack has nothing.

#include "image/BmpFileReader.h"
#include "screen/TemplateCutter.h"
#include "screen/TemplatePack.h"
#include "screen/TemplatePlaces.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<int> Numbers(const std::string& text)
{
    std::vector<int> values;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, ','))
        values.push_back(std::atoi(item.c_str()));
    return values;
}

bool ParseShot(const std::string& spec, Screenshot& shot, std::string& error)
{
    const size_t colon = spec.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        error = "expected FILE:KIND in \"" + spec + "\"";
        return false;
    }
    const std::string file = spec.substr(0, colon);
    shot.name = file;
    if (!ReadBmpFile(file.c_str(), shot.image) || shot.image.BitsPerPixel() != 24) {
        error = file + ": not a readable 24-bit BMP file";
        return false;
    }
    const std::string rest = spec.substr(colon + 1);
    size_t at = rest.find_first_of("@/#+");
    shot.kind = std::atoi(rest.substr(0, at).c_str());
    if (shot.kind < 1 || shot.kind > 7) {
        error = spec + ": the kind must be 1 to 7";
        return false;
    }
    while (at != std::string::npos) {
        const size_t next = rest.find_first_of("@/#+", at + 1);
        const std::string part = rest.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        const std::vector<int> values = Numbers(part.substr(part.find('=') + 1));
        switch (rest[at]) {
        case '@':
            if (values.size() != 2) {
                error = spec + ": origin must be @X,Y";
                return false;
            }
            shot.originGiven = true;
            shot.origin = Point{values[0], values[1]};
            break;
        case '/': shot.shows = values; break;
        case '#': shot.variant = values.empty() ? 0 : values[0]; break;
        case '+': {
            const std::string name = part.substr(0, part.find('='));
            int colour = -1;
            for (int i = 0; i < 4; ++i)
                if (name == ReaderColourName(i))
                    colour = i;
            if (colour < 0 || values.size() != 2) {
                error = spec + ": a marker is +hit|marked|sunk|miss=ROW,COLUMN";
                return false;
            }
            shot.markers.push_back(MarkerCell{colour, values[0], values[1]});
            break;
        }
        }
        at = next;
    }
    return true;
}

int Usage()
{
    std::fprintf(stderr, "usage: keelmate_cutter --out FOLDER [--templates FOLDER] FILE:KIND[@X,Y][/E,..][#V]"
                         "[+MARKER=ROW,COL]...\n");
    return 2;
}

std::string IdList(const std::vector<int>& ids)
{
    std::string text;
    for (int id : ids)
        text += (text.empty() ? "" : " ") + std::to_string(id);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    std::string out, templates;
    std::vector<Screenshot> shots;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--out" || arg == "--templates") && i + 1 < argc) {
            (arg == "--out" ? out : templates) = argv[++i];
            continue;
        }
        Screenshot shot;
        std::string error;
        if (!ParseShot(arg, shot, error)) {
            std::fprintf(stderr, "keelmate_cutter: %s\n", error.c_str());
            return Usage();
        }
        shots.push_back(std::move(shot));
    }
    if (out.empty() || shots.empty())
        return Usage();

    const TemplateSource inForce = templates.empty() ? TemplateSource() : TemplateFolder(templates);
    SetTemplateSource(inForce);
    CutResult cut = CutTemplates(shots);
    for (const std::string& problem : cut.problems)
        std::printf("problem: %s\n", problem.c_str());
    if (!cut.notCut.empty())
        std::printf("not cut (on none of the screenshots): %s\n", IdList(cut.notCut).c_str());

    TemplatePack pack;
    pack.pictures = cut.pictures;
    pack.colours = cut.colours;
    InstallTemplatePack(pack, inForce);
    const std::vector<std::string> failures = CheckPack(shots, cut, PackSource(pack, inForce));
    for (const std::string& failure : failures)
        std::printf("check failed: %s\n", failure.c_str());

    if (!WriteTemplatePack(out, cut.pictures, cut.colours, cut.colourIndexes)) {
        std::fprintf(stderr, "keelmate_cutter: cannot write the pack into %s\n", out.c_str());
        return 1;
    }
    std::printf("pack: %zu pictures, %zu colours written to %s\n", cut.pictures.size(), cut.colourIndexes.size(),
                out.c_str());
    return (failures.empty() && cut.problems.empty()) ? 0 : 1;
}
