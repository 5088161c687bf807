#pragma once
// The skinned main dialog's geometry and look decisions, in pixels: where
// the five text lines go, which skin row the client area starts at, which
// face a bitmap button shows, the faces and enabled states of the two
// button-switching looks, and where everything moves on collapse.

#include "platform/Platform.h"

#include <array>
#include <cstdint>

// Skin bitmap of the main dialog and its size.
constexpr int kSkinBitmapId = 156;
constexpr int32_t kSkinWidth = 227;
constexpr int32_t kSkinHeight = 328;

// Gold of the text lines, RGB(238, 205, 124) as a 0x00BBGGRR colour value.
constexpr uint32_t kTextColour = 0x7CCDEE;
constexpr int kTextLineCount = 5;
constexpr int32_t kTextPointSize = 10;

// The text lines' rectangles (right and bottom exclusive) for a client area
// of width x height; each is measured from the right and bottom edges (line
// 0's left edge excepted) so the lines keep their panels when collapsed.
std::array<WindowRect, kTextLineCount> TextLineRects(int32_t width, int32_t height);

// Font height in pixels for a point size, at a fixed 96 dots per inch
// (negative: the character height without internal leading).
int32_t FontPixelHeight(int32_t points);

// How far the buttons and the dialog's bottom move on collapse, and the skin
// row shown at the top of the client area while collapsed.
constexpr int32_t kCollapseOffset = 232;
// The skin row drawn at the client area's top.
int32_t SkinSourceRow(bool expanded, int32_t collapseOffset);

// Command button ids of the main dialog and the board display's item.
enum MainDialogItem : int {
    kIdAutoPlay = 1003,
    kIdShowHint = 1004,
    kIdPlayHint = 1005,
    kIdCollapse = 1006,
    kIdDisplay = 1009,
};

// Where start-up places each button (client pixels); all are 100 x 34.
struct ButtonPlace {
    int id;
    int32_t x;
    int32_t y;
};
constexpr int32_t kButtonWidth = 100;
constexpr int32_t kButtonHeight = 34;
constexpr std::array<ButtonPlace, 4> kButtonPlaces{{
    {kIdShowHint, 11, 233},
    {kIdPlayHint, 11, 268},
    {kIdAutoPlay, 116, 233},
    {kIdCollapse, 116, 268},
}};

// The four face bitmaps of one button meaning.
struct ButtonFaces {
    int normal;
    int hover;
    int pressed;
    int disabled;
    bool operator==(const ButtonFaces& o) const
    {
        return normal == o.normal && hover == o.hover && pressed == o.pressed && disabled == o.disabled;
    }
};
constexpr ButtonFaces kAutoPlayFaces{150, 151, 152, 164};
constexpr ButtonFaces kStopFaces{153, 154, 155, 159};
constexpr ButtonFaces kPlayHintFaces{144, 145, 146, 162};
constexpr ButtonFaces kShowHintFaces{147, 148, 149, 163};
constexpr ButtonFaces kCollapseFaces{138, 139, 140, 160};
constexpr ButtonFaces kExpandFaces{141, 142, 143, 161};

// The face a bitmap button shows: pressed wins over hover, hover over
// disabled, and normal otherwise.
int ChooseFace(const ButtonFaces& faces, bool pressed, bool hover, bool disabled);

// The AutoPlay button's faces and the hint buttons' states for a mode.
struct AutoPlayLook {
    ButtonFaces autoPlayFaces;
    bool showHintEnabled;
    bool playHintEnabled;
};
AutoPlayLook AutoPlayLookFor(bool playing, bool expanded);
// The Collapse button's faces for the expanded or collapsed dialog.
ButtonFaces CollapseFacesFor(bool expanded);

// Window geometry before and after one collapse or expand: the dialog's
// outer rectangle and the four buttons' rectangles in client pixels.
struct CollapseGeometry {
    WindowRect dialog;
    std::array<WindowRect, 4> buttons;
};
// Collapsing moves the buttons up and shortens the dialog by the offset;
// expanding undoes it exactly.
CollapseGeometry ToggleCollapse(const CollapseGeometry& now, bool collapsing);
