#pragma once
// Where each template picture lies in the game's layout: on which screen kind
// it shows, which element of the screen-state string it stands for, which of
// the alternative looks it is, and its centre as an offset from the game-area
// origin. The cutter cuts templates out of screenshots at these places, and
// the scene renderer's pages hold every template at exactly these places (a
// test keeps the two together).

#include <vector>

struct TemplatePlace {
    int id;
    int kind;     // screen kind 1..7 that shows it
    int position; // element of the screen-state string; -1 for an anchor only
    int variant;  // alternative look, in the reader's trial order (0 = first)
    int dx, dy;   // centre, from the origin
    int width, height;
    // The origin is the centre of the anchor found; the Play Again and
    // round-won buttons are anchors and elements at once.
    bool IsAnchor() const { return dx == 0 && dy == 0; }
};

// Every template the reader uses except the home button (which belongs to the
// page's edge, not to the game area), in resource id order.
const std::vector<TemplatePlace>& TemplatePlaces();

// The place of template `id`; nullptr for an id without one.
const TemplatePlace* FindTemplatePlace(int id);

// The elements a screen of this kind usually shows: its buttons and, on the
// board, the six fleet bars and both turn lamps.
std::vector<int> UsualElements(int kind);
