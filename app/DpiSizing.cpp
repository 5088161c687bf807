#include "app/DpiSizing.h"

#include <algorithm>

int32_t AverageDpi(int32_t dpiX, int32_t dpiY) { return int32_t((int64_t(dpiX) + dpiY) / 2); }

DialogSize DialogSizeForDpi(int32_t averageDpi, int32_t skinWidth, int32_t skinHeight)
{
    DialogSize size;
    if (averageDpi <= 96) {
        // The skin is exactly the client area; the display sits in its panel.
        size.client = {skinWidth, skinHeight};
        size.display = {8, 11, 8 + 212, 11 + 177};
        return size;
    }
    const double heightFactor = averageDpi <= 120 ? 1.18 : averageDpi <= 144 ? 1.21 : 1.39;
    size.outerFixed = true;
    size.outer = {int32_t(skinWidth * 1.03), int32_t(skinHeight * heightFactor)};
    size.display = {8, 11, 8 + 220, 11 + 180};
    return size;
}

ScreenSize OuterSizeShowing(ScreenSize needed, ScreenSize outer, ScreenSize client)
{
    return {outer.width + std::max(needed.width - client.width, 0),
            outer.height + std::max(needed.height - client.height, 0)};
}
