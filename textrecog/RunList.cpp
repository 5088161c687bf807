#include "textrecog/RunList.h"

#include "pixels/PixelRows.h"

std::vector<int32_t> RunList(const CxImage& picture, uint32_t background)
{
    std::vector<int32_t> runs;
    PixelRows rows;
    if (!TopDownRows(picture, rows))
        return runs;
    const PixelBytes bg(background);
    auto isInk = [&](const uint8_t* p) { return p[0] != bg.bgr[0] || p[1] != bg.bgr[1] || p[2] != bg.bgr[2]; };
    for (int32_t y = 0; y < rows.height; ++y) {
        const uint8_t* p = rows.Row(y);
        bool ink = isInk(p);
        int32_t length = 0;
        for (int32_t x = 0; x < rows.width; ++x, p += 3) {
            if (isInk(p) != ink) {
                runs.push_back(length);
                ink = !ink;
                length = 0;
            }
            ++length;
        }
        runs.push_back(length);
        runs.push_back(0);
    }
    runs.push_back(-1);
    return runs;
}

std::string RunListText(const std::vector<int32_t>& runs)
{
    std::string text;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (i)
            text += ", ";
        text += std::to_string(runs[i]);
    }
    return text;
}
