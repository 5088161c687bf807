// Writes the game page the scene renderer draws for one screen kind's usual
// situation as a BMP file, the reference an end-to-end test compares a
// screenshot of the simulator with. Usage: keelmate_page_picture <kind 1..7> <file.bmp>

#include "sim/ScenePainter.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int kind = argc == 3 ? std::atoi(argv[1]) : 0;
    if (kind < 1 || kind > 7) {
        std::fprintf(stderr, "usage: keelmate_page_picture <kind 1..7> <file.bmp>\n");
        return 2;
    }
    CxImage page;
    sim::PaintGamePage(sim::DefaultSituation(kind), page);
    return page.SaveFile(argv[2], CXIMAGE_FORMAT_BMP) ? 0 : 1;
}
