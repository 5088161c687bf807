#pragma once
// The built-in digit templates of the counter recogniser and their decoding.
//
// glyphTemplates holds template sets: a set id, the most run mismatches and
// the most row-shape differences allowed, then templates, then kGlyphSetEnd.
// A template is a run list (see RunList.h) whose rows end with 0 and whose
// last value is the negated character it stands for (-9999 for '0').

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t kGlyphTemplateValues = 1763;
constexpr int32_t kGlyphSetEnd = 2000;
constexpr int32_t kCounterGlyphSet = 2001;

extern const int32_t glyphTemplates[kGlyphTemplateValues];

// Where a set lies in glyphTemplates: its templates run from first up to
// (not including) end, the index of its kGlyphSetEnd.
struct GlyphSet {
    size_t first = 0;
    size_t end = 0;
    int32_t maxMismatches = 0;
    int32_t maxRowDifferences = 0;
};
// False for an id that heads no set, such as 0 before TextRecog::Init.
bool FindGlyphSet(int32_t setId, GlyphSet& set);

// The character a template's final (negative) value stands for.
char GlyphCharacter(int32_t endValue);

// Templates of a set, counted from 0 in table order.
int GlyphTemplateCount(int32_t setId = kCounterGlyphSet);
char GlyphTemplateCharacter(int index, int32_t setId = kCounterGlyphSet);

// The picture of a template as rows of pixels, true for ink, top row first,
// including the blank column on each side. Empty for an unknown index.
std::vector<std::vector<bool>> DecodeGlyph(int index, int32_t setId = kCounterGlyphSet);
