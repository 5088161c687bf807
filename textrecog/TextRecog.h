#pragma once
// The counter recogniser: reads a number drawn in the game window's capture
// by cutting it into glyphs at blank columns and matching each glyph's run
// list with the built-in digit templates. Only the digits are known; any
// other glyph reads as '.'.

#include "image/CxImage.h"
#include "platform/Platform.h"
#include "pixels/Geometry.h"

#include <cstdint>
#include <string>

class TextRecog {
public:
    virtual ~TextRecog() = default;

    // Stores the window read, the game area's origin (what ReadScaledText's
    // rectangles are relative to) and the template set to match with.
    void Init(WindowHandle window, int32_t originX, int32_t originY, int32_t templateSet);

    // Reads the glyphs of rectangle (left, top, right, bottom), edges
    // inclusive, of windowCapture: one character per glyph, '.' for a glyph
    // not recognised. Pixels within `tolerance` of the text colour are ink.
    // `gap` is the column step after a glyph; `trim` narrows each glyph to
    // its inked rows; `dump` saves unrecognised glyphs (see DumpGlyph).
    std::string ReadText(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t textColour,
                         uint32_t backgroundColour, bool dump, int tolerance, int gap, bool trim);

    // The same reading of a page drawn at `scale` (1.25 for 125 %): `layout`
    // is the rectangle of the 100 % page, relative to the origin Init stored
    // (the screen pixel holding the centre of the origin's page pixel). Away
    // from 1.0 the rectangle is read twice: resampled back to 100 % (see
    // PageResample.h), since the digit templates describe 100 % pixels, and
    // with the templates drawn at the page's scale (see ScaledDigitMatch.h).
    // Either reading alone is taken; two that differ are no reading.
    std::string ReadScaledText(const Rect& layout, double scale, uint32_t textColour, uint32_t backgroundColour,
                               int tolerance, int gap, bool trim);

    // Column scans of a thresholded picture over the width of `rect`, from
    // column `from` on. FindGlyphStart waits for a blank column, then answers
    // the column before the first column holding a pixel of exactly the ink
    // colour; FindGlyphEnd answers the first blank column. -1 when none.
    int32_t FindGlyphStart(const CxImage& picture, const Rect& rect, int32_t from, uint32_t ink) const;
    int32_t FindGlyphEnd(const CxImage& picture, const Rect& rect, int32_t from, uint32_t ink) const;

    // The character of one glyph picture (one blank column each side, its
    // inked rows), or '.'.
    char RecogniseGlyph(const CxImage& glyph, uint32_t textColour, uint32_t backgroundColour, int tolerance) const;

    // The digits of the text as a number; other characters are skipped, a
    // leading '-' negates. 32-bit arithmetic that wraps; no digit gives 0.
    static int32_t ParseNumber(const std::string& text);

    // Where DumpGlyph writes: by default the folder "glyphdump" beside the
    // executable; an empty name goes back to that default.
    static void SetDumpFolder(const std::string& folder);
    static std::string DumpFolder();

    WindowHandle Window() const { return m_window; }
    int32_t OriginX() const { return m_originX; }
    int32_t OriginY() const { return m_originY; }
    int32_t TemplateSet() const { return m_templateSet; }

protected:
    // ReadText over rectangle `rect` of any picture: the glyphs are cut from
    // and matched in `source`.
    std::string ReadTextIn(const CxImage& source, const Rect& rect, uint32_t textColour, uint32_t backgroundColour,
                           bool dump, int tolerance, int gap, bool trim);

    // Developer aid: saves a glyph that read as '.' as a numbered BMP file in
    // the dump folder, once per distinct picture, and appends its run list
    // with the checksum and file number to "trace.txt" there.
    void DumpGlyph(const CxImage& glyph, uint32_t textColour, uint32_t backgroundColour, int tolerance) const;

private:
    WindowHandle m_window = 0;
    int32_t m_originX = 0;
    int32_t m_originY = 0;
    int32_t m_templateSet = 0;
};
