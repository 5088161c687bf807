#pragma once
// A CRC-32 style checksum of a 24-bit image's pixel bytes, top row first,
// padding skipped. It differs from the published CRC-32: the sum is
// complemented after every byte and there is no final XOR.

#include "image/CxImage.h"

#include <cstdint>

// False, with sum set to 0xFFFFFFFF, when the image holds no 24-bit pixels.
bool ImageChecksum(const CxImage& image, uint32_t& sum);
