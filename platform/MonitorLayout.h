#pragma once
// Whether points and rectangles lie on the screen's monitors. The bounding
// box of all monitors is not enough: monitors of different sizes leave gaps
// that belong to none, and input aimed there is clamped to some edge.

#include "platform/Platform.h"

#include <vector>

// The point lies on one of the monitors.
bool PointOnMonitors(ScreenPoint point, const std::vector<WindowRect>& monitors);

// Every pixel of the rectangle (right and bottom exclusive) lies on some
// monitor; an empty rectangle lies on none.
bool RectOnMonitors(const WindowRect& rect, const std::vector<WindowRect>& monitors);
