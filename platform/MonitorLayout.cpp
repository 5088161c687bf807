#include "platform/MonitorLayout.h"

#include <algorithm>

namespace {

// Whether the monitors from `first` on cover the rectangle: the part on the
// first monitor is taken away and each of the up to four pieces left over
// must be covered by the monitors after it. A handful of monitors keeps this
// tiny, and it is exact whether or not the monitors overlap.
bool Covered(const WindowRect& rect, const std::vector<WindowRect>& monitors, size_t first)
{
    if (rect.IsEmpty())
        return true;
    if (first == monitors.size())
        return false;
    const WindowRect& m = monitors[first];
    if (!rect.Intersects(m))
        return Covered(rect, monitors, first + 1);
    const int32_t top = std::max(rect.top, m.top);
    const int32_t bottom = std::min(rect.bottom, m.bottom);
    const WindowRect pieces[] = {
        {rect.left, rect.top, rect.right, top},                  // above the monitor
        {rect.left, bottom, rect.right, rect.bottom},            // below it
        {rect.left, top, std::max(rect.left, m.left), bottom},   // left of it
        {std::min(rect.right, m.right), top, rect.right, bottom}, // right of it
    };
    for (const WindowRect& piece : pieces) {
        if (!Covered(piece, monitors, first + 1))
            return false;
    }
    return true;
}

} // namespace

bool PointOnMonitors(ScreenPoint point, const std::vector<WindowRect>& monitors)
{
    return std::any_of(monitors.begin(), monitors.end(),
                       [point](const WindowRect& m) { return m.Contains(point.x, point.y); });
}

bool RectOnMonitors(const WindowRect& rect, const std::vector<WindowRect>& monitors)
{
    return !rect.IsEmpty() && Covered(rect, monitors, 0);
}
