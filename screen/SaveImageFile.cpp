#include "screen/SaveImageFile.h"

#include "image/CxFile.h"
#include "image/CxImageBMP.h"

#include <cstdio>

bool SaveImageFile(const CxImage& image, const char* path)
{
    if (!image.IsValid() || !path)
        return false;
    FILE* stream = std::fopen(path, "wb");
    if (!stream)
        return false;
    bool encoded;
    {
        CxIOFile file(stream, false);
        CxImageBMP encoder(image);
        encoded = encoder.Encode(&file);
    }
    bool closed = std::fclose(stream) == 0;
    return encoded && closed;
}
