#pragma once
// The main dialog's pictures: the skin, the button faces, the hint marker.

#include "image/CxImage.h"

#include <vector>

namespace art {

// The 227 x 328 skin (resource 156).
CxImage DrawSkin();

// Ids of the 24 button faces (138..155, 159..164).
std::vector<int> ButtonFaceIds();
// The 100 x 34 face of that id; empty for any other id.
CxImage DrawButtonFace(int id);

// The 23 x 23 hint marker (resource 158): a red arrow pointing down on white,
// its tip at (11, 14).
CxImage DrawHintMarker();

} // namespace art
