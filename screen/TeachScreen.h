#pragma once
// Teaching the program one screen of a changed game from inside it: the user
// names the screen kind and points at the game-area origin on a frozen
// picture of the game window; the kind's pictures are cut there with the
// cutter's code, checked together with the pack already in the folder, and
// saved into it only when the check passes. The dialog that asks is thin;
// every decision is here.

#include "image/CxImage.h"
#include "pixels/Geometry.h"
#include "pixels/TemplateStore.h"

#include <string>
#include <vector>

struct TeachKind {
    int kind;          // screen kind 1..7
    const char* name;  // for the list
    const char* point; // where its origin lies, for the user
};

// The seven screen kinds in list order.
const std::vector<TeachKind>& TeachKinds();

// A picture drawn scaled into an area: its place and scale there.
struct PictureView {
    int left = 0, top = 0;  // the picture's top-left corner in the area
    int width = 0, height = 0;
    double scale = 1;       // at most 1: a picture that fits is drawn 1:1
};

// Fits an image of imageWidth x imageHeight into the area, centred.
PictureView FitPicture(int imageWidth, int imageHeight, int areaWidth, int areaHeight);
// The image pixel under area point (x, y); false outside the picture.
bool ViewToImage(const PictureView& view, int x, int y, Point& pixel);
// The image pixel's place in the area.
Point ImageToView(const PictureView& view, Point pixel);

// The rectangles (image pixels) that teaching this kind at origin cuts, for
// the user to see whether they sit on the right pictures.
std::vector<Rect> TeachOutlines(int kind, Point origin);

struct TeachOutcome {
    bool saved = false;
    std::vector<int> cut;                // template ids cut
    std::vector<std::string> problems;   // why nothing could be cut
    std::vector<std::string> failures;   // the check's failures
    std::string report;                  // all of it in words, for the dialog
};

// Cuts the kind's pictures out of picture at origin, checks them with the
// pack of folder, and saves them (with any colours measured) into folder,
// creating it. The pack of folder is installed afterwards, with builtIn for
// what it does not hold, whether or not anything was saved.
TeachOutcome TeachScreen(const CxImage& picture, int kind, Point origin, const std::string& folder,
                         const TemplateSource& builtIn);
