#include "platform/MouseMapping.h"

#include <cmath>

namespace {

// trunc(65535 / (extent - 1) * offset), in double precision.
int32_t Normalise(int32_t offset, int32_t extent)
{
    if (extent <= 1)
        return 0;
    return int32_t(std::trunc(65535.0 / double(extent - 1) * double(offset)));
}

// The first normalised value that the system maps onto pixel `offset`.
int32_t NormaliseExact(int32_t offset, int32_t extent)
{
    if (extent <= 0)
        return 0;
    return int32_t((int64_t(offset) * 65536 + extent - 1) / extent);
}

// How the system maps a normalised value back to a pixel: floor(value x extent / 65536).
int32_t Denormalise(int32_t value, int32_t extent)
{
    int64_t product = int64_t(value) * extent;
    return int32_t(product >= 0 ? product / 65536 : -((-product + 65535) / 65536));
}

} // namespace

InputRecord AbsoluteMoveRecord(int32_t x, int32_t y, ScreenSize primary, const WindowRect& virtualScreen,
                               int32_t monitorCount)
{
    if (monitorCount > 1) {
        return InputRecord::MouseRecord(NormaliseExact(x - virtualScreen.left, virtualScreen.Width()),
                                        NormaliseExact(y - virtualScreen.top, virtualScreen.Height()),
                                        kMouseMove | kMouseAbsolute | kMouseVirtualDesk);
    }
    return InputRecord::MouseRecord(Normalise(x, primary.width), Normalise(y, primary.height),
                                    kMouseMove | kMouseAbsolute);
}

InputRecord AbsoluteMoveRecord(Platform& platform, int32_t x, int32_t y)
{
    int32_t monitors = platform.MonitorCount();
    WindowRect virtualScreen = monitors > 1 ? platform.VirtualScreen() : WindowRect{};
    return AbsoluteMoveRecord(x, y, platform.PrimaryScreenSize(), virtualScreen, monitors);
}

ScreenPoint AbsoluteMoveTarget(const MouseInputRecord& record, ScreenSize primary, const WindowRect& virtualScreen)
{
    if (record.flags & kMouseVirtualDesk) {
        return ScreenPoint{virtualScreen.left + Denormalise(record.dx, virtualScreen.Width()),
                           virtualScreen.top + Denormalise(record.dy, virtualScreen.Height())};
    }
    return ScreenPoint{Denormalise(record.dx, primary.width), Denormalise(record.dy, primary.height)};
}
