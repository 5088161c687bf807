// Walking the template table: finding a set, its templates and their pictures.
#include "textrecog/GlyphTemplates.h"

namespace {

// Start index of template number `index` of the set, or the set's end when there is none.
size_t TemplateStart(const GlyphSet& set, int index)
{
    size_t i = set.first;
    for (int n = 0; n < index && i < set.end; ++n) {
        while (i < set.end && glyphTemplates[i] >= 0)
            ++i;
        ++i; // past the character value
    }
    return i < set.end ? i : set.end;
}

} // namespace

bool FindGlyphSet(int32_t setId, GlyphSet& set)
{
    // Walk the sets one header at a time: only a header names a set. The
    // same number elsewhere in the table (0 ends every row, small numbers are
    // run lengths) is no set, so an id that was never given finds nothing.
    size_t header = 0;
    while (header + 2 < kGlyphTemplateValues) {
        size_t end = header + 3;
        while (end < kGlyphTemplateValues && glyphTemplates[end] != kGlyphSetEnd)
            ++end;
        if (glyphTemplates[header] == setId) {
            set.maxMismatches = glyphTemplates[header + 1];
            set.maxRowDifferences = glyphTemplates[header + 2];
            set.first = header + 3;
            set.end = end;
            return true;
        }
        header = end + 1;
    }
    return false;
}

char GlyphCharacter(int32_t endValue)
{
    if (endValue == -9999)
        return '0';
    if (endValue >= -9 && endValue <= -1)
        return char('0' - endValue);
    return char(-endValue);
}

int GlyphTemplateCount(int32_t setId)
{
    GlyphSet set;
    if (!FindGlyphSet(setId, set))
        return 0;
    int count = 0;
    for (size_t i = set.first; i < set.end; ++i)
        if (glyphTemplates[i] < 0)
            ++count;
    return count;
}

char GlyphTemplateCharacter(int index, int32_t setId)
{
    GlyphSet set;
    if (index < 0 || !FindGlyphSet(setId, set))
        return '.';
    size_t i = TemplateStart(set, index);
    while (i < set.end && glyphTemplates[i] >= 0)
        ++i;
    return i < set.end ? GlyphCharacter(glyphTemplates[i]) : '.';
}

std::vector<std::vector<bool>> DecodeGlyph(int index, int32_t setId)
{
    std::vector<std::vector<bool>> rows;
    GlyphSet set;
    if (index < 0 || !FindGlyphSet(setId, set))
        return rows;
    std::vector<bool> row;
    bool ink = false; // every row starts in the blank column left of the glyph
    for (size_t i = TemplateStart(set, index); i < set.end; ++i) {
        int32_t value = glyphTemplates[i];
        if (value < 0)
            return rows;
        if (value == 0) {
            rows.push_back(row);
            row.clear();
            ink = false;
            continue;
        }
        row.insert(row.end(), size_t(value), ink);
        ink = !ink;
    }
    rows.clear(); // ran off the set: no such template
    return rows;
}
