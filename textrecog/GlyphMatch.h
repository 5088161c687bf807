#pragma once
// Matching a glyph's run list against the templates of a set.

#include <cstdint>
#include <vector>

// The character of the first template in table order that has as many rows
// as the glyph, as many runs in every row (up to the set's row-shape
// differences) and at most the set's number of runs whose lengths differ by
// more than one pixel. '.' when none does or the set is unknown.
char MatchGlyph(const std::vector<int32_t>& runs, int32_t setId);
