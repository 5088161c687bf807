#pragma once
// Absolute mouse moves. SendInput takes absolute positions normalised to
// 0..65535. Mapped over the primary monitor alone, a point on another monitor
// lands on the wrong pixel, so with more than one monitor the move is mapped
// over the whole virtual desktop and carries the virtual-desktop flag.

#include "platform/Platform.h"

// The system maps a normalised value v back to pixel floor(v x extent / 65536).
//
// The record that moves the pointer to screen pixel (x, y). With one monitor
// it is the classic record: dx = trunc(65535.0 / (width - 1) * x), likewise
// dy, flags 0x8001 (it can land one pixel short of a point near the top or
// left edge). With several monitors: the smallest value that lands exactly on
// the pixel, counted from the virtual desktop's origin over its size, flags
// 0xC001.
InputRecord AbsoluteMoveRecord(Platform& platform, int32_t x, int32_t y);

// Pure form of the above, for a given screen layout.
InputRecord AbsoluteMoveRecord(int32_t x, int32_t y, ScreenSize primary, const WindowRect& virtualScreen,
                               int32_t monitorCount);

// The pixel an absolute move record lands on, as the system computes it.
ScreenPoint AbsoluteMoveTarget(const MouseInputRecord& record, ScreenSize primary, const WindowRect& virtualScreen);
