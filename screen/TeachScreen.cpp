#include "screen/TeachScreen.h"

#include "screen/ReaderColours.h"
#include "screen/TemplateCutter.h"
#include "screen/TemplatePack.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

std::string IdList(const std::vector<int>& ids)
{
    std::string text;
    for (int id : ids)
        text += (text.empty() ? "" : " ") + std::to_string(id);
    return text;
}

bool MakeFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

// The colours to save: those the pack already set (any that differ from the
// built-in ones) with the newly measured ones over them, so teaching one
// screen keeps what another screen taught.
std::vector<int> MergeColours(const ReaderColours& packColours, CutResult& cut)
{
    ReaderColours merged = packColours;
    ReaderColours builtIn = BuiltInReaderColours();
    for (int index : cut.colourIndexes)
        ReaderColourAt(merged, index) = ReaderColourAt(cut.colours, index);
    std::vector<int> indexes;
    for (int index = 0; index < kReaderColourCount; ++index)
        if (ReaderColourAt(merged, index) != ReaderColourAt(builtIn, index) ||
            std::count(cut.colourIndexes.begin(), cut.colourIndexes.end(), index))
            indexes.push_back(index);
    cut.colours = merged;
    return indexes;
}

std::string Lines(const std::string& heading, const std::vector<std::string>& items)
{
    std::string text = heading + "\n";
    for (const std::string& item : items)
        text += "  " + item + "\n";
    return text;
}

} // namespace

const std::vector<TeachKind>& TeachKinds()
{
    static const std::vector<TeachKind> kinds = {
        {1, "1 - blue panel with one button", "the corner of the blue panel with the white rounded edge"},
        {2, "2 - framed box with OK", "the corner of the grey-green frame"},
        {3, "3 - round shape with two buttons", "the edge of the blue round shape"},
        {4, "4 - the board, your turn", "the dark red or dark green frame corner"},
        {5, "5 - game over, Play Again", "the left end of the yellow Play Again button"},
        {6, "6 - grey screen with a button", "the grey texture beside the button"},
        {7, "7 - bar button", "the left end of the yellow or light-blue bar"},
    };
    return kinds;
}

PictureView FitPicture(int imageWidth, int imageHeight, int areaWidth, int areaHeight)
{
    PictureView view;
    if (imageWidth <= 0 || imageHeight <= 0 || areaWidth <= 0 || areaHeight <= 0)
        return view;
    view.scale = std::min({1.0, double(areaWidth) / imageWidth, double(areaHeight) / imageHeight});
    view.width = std::max(1, int(imageWidth * view.scale));
    view.height = std::max(1, int(imageHeight * view.scale));
    view.left = (areaWidth - view.width) / 2;
    view.top = (areaHeight - view.height) / 2;
    return view;
}

bool ViewToImage(const PictureView& view, int x, int y, Point& pixel)
{
    if (view.width <= 0 || x < view.left || y < view.top || x >= view.left + view.width ||
        y >= view.top + view.height)
        return false;
    pixel = Point{int(std::floor((x - view.left + 0.5) / view.scale)), int(std::floor((y - view.top + 0.5) / view.scale))};
    return true;
}

Point ImageToView(const PictureView& view, Point pixel)
{
    return Point{view.left + int(std::lround(pixel.x * view.scale)), view.top + int(std::lround(pixel.y * view.scale))};
}

std::vector<Rect> TeachOutlines(int kind, Point origin)
{
    Screenshot shot;
    shot.kind = kind;
    std::vector<Rect> outlines;
    for (const TemplatePlace& p : TemplatePlaces())
        if (ShowsPlace(shot, p))
            outlines.push_back(PlaceRect(p, origin));
    return outlines;
}

TeachOutcome TeachScreen(const CxImage& picture, int kind, Point origin, const std::string& folder,
                         const TemplateSource& builtIn)
{
    TeachOutcome outcome;
    const TemplatePack existing = ReadTemplatePack(folder, builtIn);
    std::vector<Screenshot> shots(1);
    shots[0].name = "the game window";
    shots[0].image = picture;
    shots[0].kind = kind;
    shots[0].originGiven = true;
    shots[0].origin = origin;

    CutResult cut;
    if (!picture.IsValid() || picture.BitsPerPixel() != 24)
        cut.problems.push_back("there is no picture of the game window");
    else
        cut = CutTemplates(shots);
    for (const auto& entry : cut.pictures)
        outcome.cut.push_back(entry.first);
    outcome.problems = cut.problems;

    std::string& report = outcome.report;
    report = "Screen kind " + std::to_string(kind) + " at " + std::to_string(origin.x) + ", " +
             std::to_string(origin.y) + ": ";
    report += outcome.cut.empty() ? "nothing cut.\n"
                                  : std::to_string(outcome.cut.size()) + " pictures cut (" + IdList(outcome.cut) + ").\n";
    if (!outcome.problems.empty()) {
        report += Lines("Cannot cut:", outcome.problems) + "Nothing was saved.\n";
    } else {
        const std::vector<int> colourIndexes = MergeColours(existing.colours, cut);
        TemplatePack proposed = existing;
        for (const auto& [id, cutPicture] : cut.pictures)
            proposed.pictures[id] = cutPicture;
        outcome.failures = CheckPack(shots, cut, PackSource(proposed, builtIn));
        if (!outcome.failures.empty()) {
            report += Lines("The check failed:", outcome.failures) + "Nothing was saved.\n";
        } else if (!MakeFolder(folder) || !WriteTemplatePack(folder, cut.pictures, cut.colours, colourIndexes)) {
            report += "The check passed, but the pack could not be written into " + folder + ".\n";
        } else {
            outcome.saved = true;
            report += "The check passed: every anchor is found once, at its place, and no other screen's.\n"
                      "Saved into " + folder + ".\n";
        }
    }
    // The check leaves its own source in force; the folder's pack replaces it.
    InstallTemplatePack(ReadTemplatePack(folder, builtIn), builtIn);
    report += CurrentPackStatus() + "\n";
    return outcome;
}
