#pragma once
// The main dialog's size for the screen's dots per inch. The skin is drawn
// 1:1 in physical pixels whatever the setting; above 96 dots per inch the
// window grows by fixed factors so that the system's larger caption, menu
// bar and frame do not eat into it.

#include "platform/Platform.h"

#include <cstdint>

// The average of the horizontal and vertical setting, the half dropped.
int32_t AverageDpi(int32_t dpiX, int32_t dpiY);

struct DialogSize {
    // true: outer is the window's outer size (caption, menu and frame
    // included); false: client is the client area's size.
    bool outerFixed = false;
    ScreenSize outer;
    ScreenSize client;
    // The board display's rectangle in client pixels (right, bottom exclusive).
    WindowRect display;
};

// The size for an average setting and a skin of skinWidth x skinHeight:
// up to 96 the client area is the skin; above, the outer size is the skin's
// width x 1.03 and its height x 1.18 (up to 120), 1.21 (121..144) or 1.39
// (145 and more), each truncated.
DialogSize DialogSizeForDpi(int32_t averageDpi, int32_t skinWidth, int32_t skinHeight);

// The outer size that shows `needed` client pixels once the system has laid
// out its caption, menu bar and frame at their real sizes: `outer` grown by
// what the measured `client` area lacks in each direction, never shrunk. At
// 144 dots per inch the menu bar can wrap to two lines in the table's width,
// which the table's fixed heights do not allow for.
ScreenSize OuterSizeShowing(ScreenSize needed, ScreenSize outer, ScreenSize client);
