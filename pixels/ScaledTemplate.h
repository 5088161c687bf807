#pragma once
// A template as it looks on a page drawn at a display scale other than 100 %.
//
// The browser scales the whole page smoothly, so a template's picture lands
// between screen pixels by a fraction that depends on where the page put it,
// and its sharp edges blend by that fraction. Each pixel of the scaled
// template therefore carries the range of colours it can take wherever the
// template sits; a screen pixel matches when it lies within the search
// tolerance of that range. The rim, which blends with the unknown
// surroundings, and pixels whose range allows any colour are left out.
//
// The ranges only sift: a place that passes them is then drawn exactly, at
// each fraction of a pixel the page can put the template at, and must match
// one of those drawings as closely as a 100 % template matches its page.
// Each drawing is made the first time it is needed and kept. Where a search
// found the template last is kept too: the next search looks there first,
// at the same fraction, and takes the place at once when it still fits at
// least as well (the confirming searches of a steady page).

#include "image/CxImage.h"
#include "pixels/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

struct ScaledTemplate {
    // One pixel that is matched: its place in the scaled picture and the
    // lowest and highest blue, green, red bytes it can show.
    struct Check {
        int32_t dx = 0;
        int32_t dy = 0;
        uint8_t low[3] = {0, 0, 0};
        uint8_t high[3] = {0, 0, 0};
    };
    int32_t width = 0;
    int32_t height = 0;
    // The first check is the first pixel of a steady colour in reading
    // order, the second the steady one least like it (together they reject a
    // candidate on plain background at once), then the rest in reading order.
    std::vector<Check> checks;
    // The 100 % picture and the scale, for drawing it exactly at a place.
    CxImage source;
    double scale = 1.0;
    // The fractions of a screen pixel (-0.5 to 0.5) the page can put the
    // template's corner at: multiples of 1 / q for a scale of p / q.
    std::vector<double> phases;

    // The template drawn exactly with its corner at one pair of phases: the
    // part of the scaled box whose samples lie inside the 100 % picture (the
    // rest blends with the surroundings), blue, green, red bytes row by row.
    struct Drawing {
        int32_t left = 0;
        int32_t top = 0;
        int32_t width = 0;
        int32_t height = 0;
        std::vector<uint8_t> bgr;
    };
    // By phase pair, row phase * phases.size() + column phase; made on first use.
    mutable std::vector<std::unique_ptr<const Drawing>> drawings;

    // The last place found: the box's window-relative top-left corner, the
    // phase pair of its drawing, the summed difference from that drawing and
    // the point the search answered.
    struct LastFit {
        bool known = false;
        Point corner{0, 0};
        size_t phase = 0;
        int64_t difference = 0;
        Point found{0, 0};
    };
    mutable LastFit last;

    bool IsValid() const { return !checks.empty(); }
};

// The template drawn at `scale` with the colour range of each pixel; pixels
// that `tolerance` would let match any colour are left out. Invalid (no
// checks) for an unusable template or scale.
ScaledTemplate ScaleTemplate(const CxImage& templ, double scale, int tolerance);

// Searches windowCapture's region as FindTemplate does (first fit row by row,
// found = where the template's centre pixel lands), comparing only the
// checks at `tolerance`. With budget >= 0 that many checks may fail (the
// loose search), in the ranges and in the exact drawing.
bool FindScaledTemplate(const ScaledTemplate& templ, const Rect& region, int tolerance, int32_t budget,
                        Point& found);
