#include "resources/BitmapFolder.h"

const char* BitmapFolder() { return KEELMATE_BITMAP_FOLDER; }
