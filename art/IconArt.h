#pragma once
// The program's icons as .ico files: 128 (the application, 32 x 32 and
// 16 x 16), 133 (a red play triangle) and 134 (a yellow open folder), both
// 16 x 16.

#include <cstdint>
#include <vector>

namespace art {

std::vector<uint8_t> DrawApplicationIcon();
std::vector<uint8_t> DrawPlayIcon();
std::vector<uint8_t> DrawFolderIcon();

// One picture of an icon: width x height pixels, top row first, each
// 0xAARRGGBB.
struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// An .ico file holding the pictures (32-bit with alpha, plus the AND mask
// that older readers use: set where a pixel is less than half opaque).
std::vector<uint8_t> EncodeIcon(const std::vector<IconImage>& images);

} // namespace art
