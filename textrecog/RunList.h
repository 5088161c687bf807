#pragma once
// Run lists: a two-colour picture described row by row, from the top row,
// each row left to right as the lengths of its runs of background (exactly
// the background colour) and ink (anything else), ended by 0; -1 after the
// last row. Which kind a row starts with is not recorded.
// A 3 x 2 picture with the top row ink, background, background and the bottom
// row all ink gives 1, 2, 0, 3, 0, -1.

#include "image/CxImage.h"

#include <cstdint>
#include <string>
#include <vector>

// Empty for a picture without 24-bit pixels.
std::vector<int32_t> RunList(const CxImage& picture, uint32_t background);

// The list as the template table writes it: "1, 2, 0, 3, 0, -1".
std::string RunListText(const std::vector<int32_t>& runs);
