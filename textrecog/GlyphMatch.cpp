#include "textrecog/GlyphMatch.h"

#include "textrecog/GlyphTemplates.h"

#include <cstdlib>

char MatchGlyph(const std::vector<int32_t>& runs, int32_t setId)
{
    GlyphSet set;
    if (runs.empty() || runs.back() >= 0 || !FindGlyphSet(setId, set))
        return '.';
    const int32_t* t = glyphTemplates;
    size_t i = set.first, d = 0;
    int32_t mismatches = 0, differences = 0;
    auto nextTemplate = [&](size_t endOfTemplate) {
        i = endOfTemplate + 1;
        d = 0;
        mismatches = differences = 0;
    };
    auto templateEnd = [&](size_t from) {
        while (from < set.end && t[from] >= 0)
            ++from;
        return from;
    };

    while (i < set.end) {
        int32_t g = runs[d], v = t[i];
        if (g < 0 && v < 0) { // both ended
            if (mismatches <= set.maxMismatches && differences <= set.maxRowDifferences)
                return GlyphCharacter(v);
            nextTemplate(i);
            continue;
        }
        if (v < 0) { // the template ended first
            nextTemplate(i);
            continue;
        }
        if (g < 0) { // the glyph ended first
            nextTemplate(templateEnd(i));
            continue;
        }
        if (g == 0 && v != 0) { // the glyph's row has fewer runs
            ++differences;
            while (i < set.end && t[i] > 0)
                ++i;
            continue;
        }
        if (v == 0 && g != 0) { // the template's row has fewer runs
            ++differences;
            while (runs[d] > 0)
                ++d;
            continue;
        }
        if (std::abs(g - v) > 1)
            ++mismatches;
        ++i;
        ++d;
    }
    return '.';
}
