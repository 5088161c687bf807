#include "screen/CaptureMethod.h"

#include "platform/MonitorLayout.h"
#include "pixels/WindowCapture.h"
#include "screen/ReaderState.h"

#include <cstring>

namespace {

// Samples per side of the first, sparse blank check.
constexpr int32_t kBlankSamples = 16;
// Windows whose way is kept; beyond this the ways of closed windows are dropped.
constexpr size_t kKeptWindows = 16;

// Set by tests only; not part of the reader's state.
int forcedMethod = -1;

bool SamePixel(const uint8_t* a, const uint8_t* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

// One way's copy in out, (width + 1) x (height + 1): true when it gave a
// picture that is not blank. A window's own copy is judged before the extra
// column and row (outside the window, black) are added.
bool PictureBy(CaptureMethod method, Platform& platform, WindowHandle window, const WindowRect& rect,
               WindowHandle ownWindow, CxImage& out)
{
    if (method == CaptureMethod::ScreenCopy) {
        // Both corners included: one column and one row more than the rectangle.
        const WindowRect area{rect.left, rect.top, rect.right + 1, rect.bottom + 1};
        CaptureReport& report = readerState.capture.lastCapture;
        report.screenRefused = ScreenObstacle(window, rect, ownWindow);
        return report.screenRefused == ReadingObstacle::None &&
               platform.GrabScreen(area, out) && !IsBlankPicture(out, rect.Width(), rect.Height());
    }
    CxImage copy;
    const WindowCopy how = method == CaptureMethod::OwnCopy ? WindowCopy::OwnContext : WindowCopy::Print;
    if (!platform.CopyWindow(window, how, copy) || copy.Width() != rect.Width() || copy.Height() != rect.Height() ||
        IsBlankPicture(copy))
        return false;
    out = CopyRegion(copy, Rect{0, 0, rect.Width(), rect.Height()});
    return out.IsValid();
}

void Keep(WindowHandle window, CaptureMethod method)
{
    std::map<WindowHandle, CaptureMethod>& keptMethods = readerState.capture.keptMethods;
    if (keptMethods.size() >= kKeptWindows && !keptMethods.count(window)) {
        Platform& platform = CurrentPlatform();
        for (auto it = keptMethods.begin(); it != keptMethods.end();)
            it = platform.IsWindow(it->first) ? std::next(it) : keptMethods.erase(it);
        if (keptMethods.size() >= kKeptWindows)
            keptMethods.clear();
    }
    keptMethods[window] = method;
}

} // namespace

const char* CaptureMethodName(CaptureMethod method)
{
    switch (method) {
    case CaptureMethod::OwnCopy: return "window copy";
    case CaptureMethod::ScreenCopy: return "screen copy";
    case CaptureMethod::Print: return "window print";
    }
    return "";
}

bool IsBlankPicture(const CxImage& image) { return IsBlankPicture(image, image.Width(), image.Height()); }

bool IsBlankPicture(const CxImage& image, int32_t w, int32_t h)
{
    if (!image.IsValid() || image.BitsPerPixel() != 24 || w <= 0 || h <= 0 || w > image.Width() ||
        h > image.Height())
        return false;
    // Row y from the top; the image keeps its rows bottom-up.
    const auto row = [&](int32_t y) { return image.RowBits(uint32_t(image.Height() - 1 - y)); };
    const uint8_t* first = row(0);
    for (int32_t sy = 0; sy < kBlankSamples; ++sy) {
        const uint8_t* sampled = row(int32_t(int64_t(sy) * (h - 1) / (kBlankSamples - 1)));
        for (int32_t sx = 0; sx < kBlankSamples; ++sx) {
            if (!SamePixel(sampled + 3 * (int64_t(sx) * (w - 1) / (kBlankSamples - 1)), first))
                return false;
        }
    }
    // Every sample agrees: the whole picture decides. The first row pixel by
    // pixel, then every other row against it.
    for (int32_t x = 1; x < w; ++x) {
        if (!SamePixel(first + 3 * x, first))
            return false;
    }
    for (int32_t y = 1; y < h; ++y) {
        if (std::memcmp(row(y), first, size_t(3 * w)) != 0)
            return false;
    }
    return true;
}

std::string CaptureStatus()
{
    const CaptureMemory& capture = readerState.capture;
    const CaptureReport& lastCapture = capture.lastCapture;
    if (!capture.anyCapture)
        return "Capture: not yet";
    if (!lastCapture.anyPicture)
        return "Capture: blank by every method";
    return std::string("Capture: ") + CaptureMethodName(lastCapture.method);
}

void ForceCaptureMethod(int method)
{
    forcedMethod = method >= 0 && method < kCaptureMethodCount ? method : -1;
}

int CaptureMethodFromName(const std::string& name)
{
    if (name == "own")
        return int(CaptureMethod::OwnCopy);
    if (name == "screen")
        return int(CaptureMethod::ScreenCopy);
    if (name == "print")
        return int(CaptureMethod::Print);
    return -1;
}

bool CaptureByMethods(WindowHandle window, const WindowRect& rect, WindowHandle ownWindow, CxImage& out)
{
    Platform& platform = CurrentPlatform();
    CaptureMemory& capture = readerState.capture;
    std::map<WindowHandle, CaptureMethod>& keptMethods = capture.keptMethods;
    CaptureReport& lastCapture = capture.lastCapture;
    capture.anyCapture = true;
    lastCapture.screenRefused = ReadingObstacle::None;
    const auto tryMethod = [&](CaptureMethod method) {
        if (!PictureBy(method, platform, window, rect, ownWindow, out))
            return false;
        lastCapture = CaptureReport{true, false, method, lastCapture.screenRefused};
        return true;
    };
    if (forcedMethod >= 0) {
        if (tryMethod(CaptureMethod(forcedMethod)))
            return true;
    } else {
        const auto kept = keptMethods.find(window);
        const int first = kept != keptMethods.end() ? int(kept->second) : 0;
        if (tryMethod(CaptureMethod(first)))
            return true;
        // The kept way blanked: the others, from the first.
        for (int m = 0; m < kCaptureMethodCount; ++m) {
            if (m != first && tryMethod(CaptureMethod(m))) {
                Keep(window, CaptureMethod(m));
                return true;
            }
        }
        keptMethods.erase(window);
    }
    // Nothing to read: an empty capture, never an older picture.
    out.Free();
    lastCapture = CaptureReport{false, true, lastCapture.method, lastCapture.screenRefused};
    return false;
}

ReadingObstacle ScreenObstacle(WindowHandle window, const WindowRect& area, WindowHandle ownWindow)
{
    Platform& platform = CurrentPlatform();
    if (!RectOnMonitors(area, platform.MonitorRects()))
        return ReadingObstacle::OffMonitors;
    const std::vector<WindowHandle> front = platform.WindowsInFront(window, area);
    if (front.empty())
        return ReadingObstacle::None;
    for (WindowHandle w : front) {
        if (w != ownWindow)
            return ReadingObstacle::CoveredByWindow;
    }
    return ReadingObstacle::CoveredByKeelmate;
}
