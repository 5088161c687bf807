#pragma once
// BMP encoder: works on a view of the image being saved.

#include "image/CxImage.h"

class CxImageBMP : public CxImage {
public:
    explicit CxImageBMP(const CxImage& source);
    bool Encode(CxFile* file);
};
