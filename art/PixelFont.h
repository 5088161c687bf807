#pragma once
// A small hand-drawn bitmap font for the lettering of the art: capitals and
// digits 7 pixels high, lower case with descenders 2 pixels below.

#include "art/Canvas.h"

#include <string>

namespace art {

struct TextStyle {
    uint32_t colour = 0xFFFFFF;
    bool bold = false;         // every stroke one pixel wider
    int scale = 1;             // each font pixel drawn as scale x scale
    int letterSpacing = 1;     // blank columns between letters, before scaling
    bool shadow = false;       // a copy one pixel lower right, drawn first
    uint32_t shadowColour = 0; // its colour
};

// Width in pixels of the text in that style (without the shadow).
int TextWidth(const std::string& text, const TextStyle& style);
// Height of a line of capitals in that style.
int CapitalHeight(const TextStyle& style);

// Draws the text with the top of its capitals at (x, y). Unknown characters
// are drawn as blanks.
void DrawText(Canvas& canvas, int x, int y, const std::string& text, const TextStyle& style);
// The same, centred horizontally on centreX.
void DrawTextCentred(Canvas& canvas, int centreX, int y, const std::string& text, const TextStyle& style);

} // namespace art
