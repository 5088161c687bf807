#include "app/SkinLayout.h"

std::array<WindowRect, kTextLineCount> TextLineRects(int32_t w, int32_t h)
{
    return {{
        {9, h - 21, w - 75, h - 4},         // status, status strip left
        {w - 59, h - 19, w, h - 4},         // clock, status strip right
        {w - 218, h - 138, w - 116, h - 125}, // games, upper counter row left
        {w - 115, h - 138, w - 5, h - 125},   // high score, upper row right
        {w - 218, h - 122, w - 5, h - 107},   // tokens, lower row
    }};
}

int32_t FontPixelHeight(int32_t points)
{
    // points x 96 / 72, rounded to the nearest pixel as MulDiv rounds.
    const int64_t scaled = int64_t(points) * 96;
    const int64_t rounded = scaled >= 0 ? (scaled + 36) / 72 : -((-scaled + 36) / 72);
    return -int32_t(rounded);
}

int32_t SkinSourceRow(bool expanded, int32_t collapseOffset) { return expanded ? 0 : collapseOffset; }

int ChooseFace(const ButtonFaces& faces, bool pressed, bool hover, bool disabled)
{
    if (pressed)
        return faces.pressed;
    if (hover)
        return faces.hover;
    if (disabled)
        return faces.disabled;
    return faces.normal;
}

AutoPlayLook AutoPlayLookFor(bool playing, bool expanded)
{
    if (playing)
        return {kStopFaces, false, false};
    // A collapsed dialog keeps Show Hint disabled: the display it fills is hidden.
    return {kAutoPlayFaces, expanded, true};
}

ButtonFaces CollapseFacesFor(bool expanded) { return expanded ? kCollapseFaces : kExpandFaces; }

CollapseGeometry ToggleCollapse(const CollapseGeometry& now, bool collapsing)
{
    const int32_t shift = collapsing ? -kCollapseOffset : kCollapseOffset;
    CollapseGeometry next = now;
    next.dialog.bottom += shift;
    for (WindowRect& button : next.buttons) {
        button.top += shift;
        button.bottom += shift;
    }
    return next;
}
