#pragma once
// Template pictures by resource id. The program's own bitmaps are the source
// in the Windows build; by default (tests, tools) they are read from
// "resources/bitmaps/<id>.bmp" relative to the current directory.

#include "image/CxImage.h"

#include <functional>

using TemplateSource = std::function<bool(int id, CxImage& out)>;

// Loads template `id` into out; false (out left empty) when it cannot be had.
bool LoadTemplate(int id, CxImage& out);

// Replaces the source of LoadTemplate; an empty function restores the default.
void SetTemplateSource(TemplateSource source);

// The default source: the BMP file of the id under resources/bitmaps/.
bool LoadTemplateFile(int id, CxImage& out);
