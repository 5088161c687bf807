#pragma once
// Cuts template pictures out of screenshots of the game, at the places the
// layout gives them relative to the game-area origin, measures the reader's
// colours where the screenshots show them, and checks the result: every cut
// anchor must be found once, at its place, on its own screenshot and no
// anchor of another kind anywhere on it. Shared by the command-line cutter
// and the program's guided capture.

#include "image/CxImage.h"
#include "pixels/Geometry.h"
#include "screen/ReaderColours.h"
#include "screen/TemplatePlaces.h"
#include "pixels/TemplateStore.h"

#include <map>
#include <string>
#include <vector>

// A cell of the opponent's grid that shows a marker whose colour is measured.
struct MarkerCell {
    int colour; // index of a ReaderColours field: 0 hit, 1 marked, 2 sunk, 3 miss
    int row, column;
};

struct Screenshot {
    std::string name;   // for the report
    CxImage image;      // 24-bit, the game page or a window showing it
    int kind = 0;       // screen kind 1..7 it shows
    bool originGiven = false;
    Point origin{0, 0}; // the game-area origin in image pixels (found when not given)
    std::vector<int> shows; // elements on it; empty for the kind's usual ones
    int variant = 0;        // which alternative look its pictures have
    std::vector<MarkerCell> markers;
};

struct CutResult {
    std::map<int, CxImage> pictures;
    ReaderColours colours = BuiltInReaderColours();
    std::vector<int> colourIndexes; // colours measured
    std::vector<int> notCut;        // template ids on none of the screenshots
    std::vector<std::string> problems;
};

// The rectangle of the place's picture on a page with this origin.
Rect PlaceRect(const TemplatePlace& p, Point origin);
// The screenshot shows the place's picture (its kind, look and elements).
bool ShowsPlace(const Screenshot& shot, const TemplatePlace& p);

// The origin of a screenshot of this kind: where an anchor of the kind from
// the source in force is found (strict, at the reader's tolerance).
bool FindShotOrigin(const CxImage& image, int kind, Point& origin);

// Cuts every screenshot (finding origins not given) and measures colours.
CutResult CutTemplates(std::vector<Screenshot>& shots);

// Checks the anchors of a pack on its screenshots; each failure in words.
// `pack` is the source the program would use with the pack installed; it is
// left installed as the template source.
std::vector<std::string> CheckPack(const std::vector<Screenshot>& shots, const CutResult& cut,
                                   const TemplateSource& pack);

// Every place (top-left corner) where the picture matches the image at the
// tolerance.
std::vector<Point> AllMatches(const CxImage& image, const CxImage& picture, int tolerance);
