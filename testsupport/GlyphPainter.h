#pragma once
// Paints digit templates into pictures, as the game draws its counters.

#include "testsupport/PixelFixtures.h"
#include "textrecog/GlyphTemplates.h"

#include <string>

namespace fixtures {

// Draws template `index` (its blank side columns included) with its top-left
// corner at (x, y); returns its width.
inline int32_t PaintGlyph(CxImage& image, int index, int32_t x, int32_t y, uint32_t ink, uint32_t paper)
{
    std::vector<std::vector<bool>> glyph = DecodeGlyph(index);
    for (size_t j = 0; j < glyph.size(); ++j)
        for (size_t i = 0; i < glyph[j].size(); ++i)
            Put(image, x + int32_t(i), y + int32_t(j), glyph[j][i] ? ink : paper);
    return glyph.empty() ? 0 : int32_t(glyph[0].size());
}

// Draws the digits side by side, neighbours sharing one blank column; returns
// the column after the last.
inline int32_t PaintNumber(CxImage& image, const std::vector<int>& templates, int32_t x, int32_t y, uint32_t ink,
                           uint32_t paper)
{
    for (int index : templates)
        x += PaintGlyph(image, index, x, y, ink, paper) - 1;
    return x + 1;
}

} // namespace fixtures
