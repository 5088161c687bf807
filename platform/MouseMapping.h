#pragma once
// Absolute mouse moves. SendInput takes absolute positions normalised to
// 0..65535. Mapped over the primary monitor alone, a point on another monitor
// lands on the wrong pixel, so with more than one monitor the move is mapped
// over the whole virtual desktop and carries the virtual-desktop flag.

#include "platform/Platform.h"

// The record that moves the pointer to screen pixel (x, y). With one monitor:
// dx = trunc(65535.0 / (width - 1) * x), likewise dy, flags 0x8001. With
// several: the same over the virtual desktop, counted from its origin, flags
// 0xC001.
InputRecord AbsoluteMoveRecord(Platform& platform, int32_t x, int32_t y);

// Pure form of the above, for a given screen layout.
InputRecord AbsoluteMoveRecord(int32_t x, int32_t y, ScreenSize primary, const WindowRect& virtualScreen,
                               int32_t monitorCount);

// The pixel an absolute move record lands on: the inverse of the mapping,
// rounded to the nearest pixel.
ScreenPoint AbsoluteMoveTarget(const MouseInputRecord& record, ScreenSize primary, const WindowRect& virtualScreen);
