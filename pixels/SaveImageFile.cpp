#include "pixels/SaveImageFile.h"

bool SaveImageFile(const CxImage& image, const char* path)
{
    if (!image.IsValid() || !path)
        return false; // no empty file left behind
    // Saving records its last error in the image, so it works on a copy; only
    // the developer's glyph dump saves, and its pictures are small.
    CxImage copy(image);
    return copy.SaveFile(path, CXIMAGE_FORMAT_BMP);
}
