#pragma once
// Reads uncompressed BMP files: 24 bits per pixel, or 1, 4 or 8 with a colour
// table; rows stored bottom-up or top-down. Anything else (compression, other
// depths, a truncated file) fails and leaves `out` empty.

#include "image/CxImage.h"

bool ReadBmpFile(const char* path, CxImage& out);

// The same from bytes already in memory.
bool ReadBmpBytes(const uint8_t* data, size_t size, CxImage& out);
