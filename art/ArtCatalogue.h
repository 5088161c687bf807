#pragma once
// Every bitmap and icon resource of the program, drawn from code and written
// as files: bitmaps/<id>.bmp (24-bit) and icons/<id>.ico under a folder.

#include "image/CxImage.h"

#include <string>
#include <vector>

namespace art {

// Ids of every bitmap resource, ascending.
std::vector<int> BitmapIds();
// The bitmap of that id; empty when the id is not one of ours.
CxImage DrawBitmap(int id);

// Ids of every icon resource, ascending.
std::vector<int> IconIds();
// The bytes of the .ico file of that id; empty when the id is not one of ours.
std::vector<uint8_t> DrawIconFile(int id);

// Writes every bitmap and icon under folder (which must exist), creating its
// bitmaps/ and icons/ subfolders. False when a file could not be written.
bool DrawAllArt(const std::string& folder);

} // namespace art
