#pragma once
// Writes an image as a BMP file with the image buffer's own encoder.

#include "image/CxImage.h"

bool SaveImageFile(const CxImage& image, const char* path);
