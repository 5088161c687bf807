// Draws every bitmap and icon of the program into a resources folder:
//   keelmate_draw_art [folder]      (default: resources)
#include "art/ArtCatalogue.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const char* folder = argc > 1 ? argv[1] : "resources";
    if (!art::DrawAllArt(folder)) {
        std::fprintf(stderr, "could not write the art under %s\n", folder);
        return 1;
    }
    return 0;
}
