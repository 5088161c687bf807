#include "screen/TemplateCutter.h"

#include "pixels/ColourSearch.h"
#include "pixels/TemplateSearch.h"
#include "pixels/WindowCapture.h"
#include "screen/GameScreen.h"
#include "screen/ReaderState.h"
#include "screen/TemplatePlaces.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kAnchorTolerance = 25;
constexpr int kGameOverTolerance = 35;
constexpr int kGameOverKind = 5;
constexpr int kBoardKind = 4;
// Marker colours are told apart from each other by at least this much.
constexpr int kMarkerSeparation = 25;

int ToleranceOf(int kind) { return kind == kGameOverKind ? kGameOverTolerance : kAnchorTolerance; }

bool Inside(const CxImage& image, const Rect& r)
{
    return r.left >= 0 && r.top >= 0 && r.right < image.Width() && r.bottom < image.Height();
}

uint32_t PixelTopDown(const CxImage& image, int x, int y)
{
    const uint8_t* row = image.RowBits(uint32_t(image.Height() - 1 - y));
    return RgbColour(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
}

bool Near(uint32_t a, uint32_t b, int tolerance)
{
    return std::abs(RedOf(a) - RedOf(b)) <= tolerance && std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
           std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
}

std::map<uint32_t, int> ColourCounts(const CxImage& image, const Rect& r)
{
    std::map<uint32_t, int> counts;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            ++counts[PixelTopDown(image, x, y)];
    return counts;
}

// The colour of the rectangle that stands out most: its count there less
// `usual` times its count in the reference (how often it shows anyway),
// leaving out colours near any of `besides`. False when the rectangle leaves
// the image or nothing stands out.
bool StandOutColour(const CxImage& image, const Rect& r, const std::map<uint32_t, int>& reference, double usual,
                    const std::vector<uint32_t>& besides, uint32_t& colour, double& score)
{
    if (!Inside(image, r))
        return false;
    score = 0;
    for (const auto& [c, n] : ColourCounts(image, r)) {
        if (std::any_of(besides.begin(), besides.end(), [c = c](uint32_t b) { return Near(c, b, kMarkerSeparation); }))
            continue;
        auto it = reference.find(c);
        const double s = n - (it == reference.end() ? 0.0 : usual * it->second);
        if (s > score) {
            colour = c;
            score = s;
        }
    }
    return score > 0;
}

void MeasureGameOver(const Screenshot& shot, CutResult& result)
{
    const int x = shot.origin.x, y = shot.origin.y;
    uint32_t label = 0, edge = 0;
    double score = 0;
    if (StandOutColour(shot.image, Rect{x + 35, y - 8, x + 140, y + 10}, {}, 0, {}, label, score)) {
        result.colours.labelGrey = result.colours.labelBlack = label;
        result.colourIndexes.insert(result.colourIndexes.end(), {4, 5});
    }
    // The edge: the rows right under the button, or else right above it.
    if (!StandOutColour(shot.image, Rect{x + 20, y + 12, x + 30, y + 15}, {}, 0, {}, edge, score) || score < 10)
        StandOutColour(shot.image, Rect{x + 20, y - 10, x + 30, y - 7}, {}, 0, {}, edge, score);
    if (score >= 10) {
        result.colours.edge = edge;
        result.colourIndexes.push_back(6);
    }
}

Rect CellArea(Point o, int row, int column)
{
    return Rect{o.x + 218 + 27 * column, o.y - 26 + 27 * row, o.x + 241 + 27 * column, o.y - 5 + 27 * row};
}

// Hit, marked, sunk, miss in this order. A marker's colour is the one that
// shows in its cell far more than in the average cell of the grid (water
// shades show everywhere); each leaves out the colours measured before it,
// as a sunk cell shows the hit colour too.
void MeasureMarkers(const Screenshot& shot, CutResult& result)
{
    if (shot.markers.empty())
        return;
    const Rect grid{CellArea(shot.origin, 0, 0).left, CellArea(shot.origin, 0, 0).top,
                    CellArea(shot.origin, 9, 9).right, CellArea(shot.origin, 9, 9).bottom};
    if (!Inside(shot.image, grid)) {
        result.problems.push_back(shot.name + ": the grid lies outside the picture");
        return;
    }
    const std::map<uint32_t, int> wholeGrid = ColourCounts(shot.image, grid);
    const double perCell = 24.0 * 22.0 / double(grid.Width() * grid.Height());
    std::vector<MarkerCell> cells = shot.markers;
    std::stable_sort(cells.begin(), cells.end(),
                     [](const MarkerCell& a, const MarkerCell& b) { return a.colour < b.colour; });
    std::vector<uint32_t> measured;
    for (const MarkerCell& cell : cells) {
        uint32_t colour = 0;
        double score = 0;
        if (!StandOutColour(shot.image, CellArea(shot.origin, cell.row, cell.column), wholeGrid, perCell, measured,
                            colour, score)) {
            result.problems.push_back(shot.name + ": no colour measured for " + ReaderColourName(cell.colour));
            continue;
        }
        ReaderColourAt(result.colours, cell.colour) = colour;
        result.colourIndexes.push_back(cell.colour);
        measured.push_back(colour);
    }
}

} // namespace

Rect PlaceRect(const TemplatePlace& p, Point origin)
{
    const int left = origin.x + p.dx - p.width / 2;
    const int top = origin.y + p.dy - p.height / 2;
    return Rect{left, top, left + p.width - 1, top + p.height - 1};
}

bool ShowsPlace(const Screenshot& shot, const TemplatePlace& p)
{
    if (p.kind != shot.kind || p.variant != shot.variant)
        return false;
    if (p.IsAnchor())
        return true;
    const std::vector<int> shows = shot.shows.empty() ? UsualElements(shot.kind) : shot.shows;
    return std::find(shows.begin(), shows.end(), p.position) != shows.end();
}

std::vector<Point> AllMatches(const CxImage& image, const CxImage& picture, int tolerance)
{
    std::vector<Point> found;
    const int w = picture.Width(), h = picture.Height();
    if (!image.IsValid() || !picture.IsValid() || w > image.Width() || h > image.Height())
        return found;
    for (int y = 0; y + h <= image.Height(); ++y)
        for (int x = 0; x + w <= image.Width(); ++x) {
            bool fits = true;
            for (int j = 0; j < h && fits; ++j)
                for (int i = 0; i < w && fits; ++i)
                    fits = Near(PixelTopDown(image, x + i, y + j), PixelTopDown(picture, i, j), tolerance);
            if (fits)
                found.push_back(Point{x, y});
        }
    return found;
}

bool FindShotOrigin(const CxImage& image, int kind, Point& origin)
{
    windowCapture = image;
    const Rect whole{0, 0, image.Width() - 1, image.Height() - 1};
    bool found = false;
    if (kind == kGameOverKind) {
        found = FindPlayAgain(whole, readerState.pageScale, origin);
    } else {
        const SearchSettings settings{ToleranceOf(kind), readerState.pageScale};
        for (const TemplatePlace& p : TemplatePlaces())
            if (!found && p.kind == kind && p.IsAnchor())
                found = FindTemplate(p.id, whole, settings, origin);
    }
    windowCapture.Free();
    return found;
}

CutResult CutTemplates(std::vector<Screenshot>& shots)
{
    CutResult result;
    for (Screenshot& shot : shots) {
        if (!shot.originGiven && !FindShotOrigin(shot.image, shot.kind, shot.origin)) {
            result.problems.push_back(shot.name + ": no anchor of kind " + std::to_string(shot.kind) +
                                      " found; give the game area's origin");
            continue;
        }
        for (const TemplatePlace& p : TemplatePlaces()) {
            if (!ShowsPlace(shot, p))
                continue;
            const Rect r = PlaceRect(p, shot.origin);
            if (!Inside(shot.image, r)) {
                result.problems.push_back(shot.name + ": " + std::to_string(p.id) + " lies outside the picture");
                continue;
            }
            windowCapture = shot.image;
            result.pictures[p.id] = CaptureRegion(r);
            windowCapture.Free();
        }
        if (shot.kind == kGameOverKind)
            MeasureGameOver(shot, result);
        if (shot.kind == kBoardKind)
            MeasureMarkers(shot, result);
    }
    for (const TemplatePlace& p : TemplatePlaces())
        if (!result.pictures.count(p.id))
            result.notCut.push_back(p.id);
    return result;
}

std::vector<std::string> CheckPack(const std::vector<Screenshot>& shots, const CutResult& cut,
                                   const TemplateSource& pack)
{
    std::vector<std::string> failures;
    for (const Screenshot& shot : shots) {
        for (const TemplatePlace& p : TemplatePlaces()) {
            if (!p.IsAnchor())
                continue;
            CxImage picture;
            if (!pack || !pack(p.id, picture))
                continue;
            const std::vector<Point> matches = AllMatches(shot.image, picture, ToleranceOf(p.kind));
            const std::string where = shot.name + ": anchor " + std::to_string(p.id);
            if (p.kind != shot.kind) {
                if (!matches.empty())
                    failures.push_back(where + " of kind " + std::to_string(p.kind) + " is found on this kind " +
                                       std::to_string(shot.kind) + " screen");
                continue;
            }
            if (!cut.pictures.count(p.id) || !ShowsPlace(shot, p))
                continue;
            const Rect r = PlaceRect(p, shot.origin);
            if (matches.size() != 1)
                failures.push_back(where + " is found " + std::to_string(matches.size()) + " times, not once");
            else if (matches[0].x != r.left || matches[0].y != r.top)
                failures.push_back(where + " is found away from its place");
        }
        if (shot.kind == kGameOverKind) {
            // The Play Again test with the pack's colours, as the locate pass makes it.
            const ReaderColours saved = readerColours;
            readerColours = cut.colours;
            SetTemplateSource(pack);
            windowCapture = shot.image;
            Point found{0, 0};
            const Point o = shot.origin;
            if (!FindPlayAgain(Rect{o.x - 25, o.y - 25, o.x + 25, o.y + 25}, readerState.pageScale, found) ||
                found.x != o.x ||
                found.y != o.y)
                failures.push_back(shot.name + ": Play Again is not taken with the pack's colours");
            windowCapture.Free();
            readerColours = saved;
        }
    }
    return failures;
}
