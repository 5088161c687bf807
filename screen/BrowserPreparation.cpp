// Getting the browser ready for reading, once per locate pass: its zoom back
// to 100 % (Ctrl+0) when a window is newly taken up, and its page area
// brought to the size the game is laid out for by resizing the window.

#include "screen/GameScreen.h"

#include "pixels/PageScale.h"
#include "screen/ReaderState.h"

#include <string>

namespace {

constexpr size_t kClassBufferChars = 100;

// Browser zoom back to 100 % once per newly taken-up window, no sooner than
// this after it was taken up.
constexpr uint32_t kZoomResetDelayMs = 3000;

// The page area the layout is made for.
constexpr int32_t kPageWidth = 848;
constexpr int32_t kPageHeight = 600;
// In the app-frame browser the content must end this far below the home button.
constexpr int32_t kContentBelowHomeButton = 520;
// A first correction of both dimensions leaves the page this much too wide;
// the next pass, seeing the right height, fixes the width.
constexpr int32_t kFirstCorrectionExtraWidth = 5;

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// The 100 % length at the page's scale.
int32_t S(int32_t length) { return ScaledOffset(length, readerState.pageScale); }

// The app-frame window hosts the Edge browser when one of its descendants says so.
bool IsEdgeFrame(WindowHandle window, const std::string& className)
{
    return Contains(className, "ApplicationFrameWindow") && FindDescendant(window, "Microsoft Edge", true) != 0;
}

} // namespace

// At most one of the two preparations per pass: the zoom reset when it is
// due, otherwise the page-size correction. The correction trusts the home
// button only when the previous pass saw it in this same window: after the
// game's window closes or goes to the back, the next browser window taken up
// is not resized on its account.
void GameScreen::PrepareWindow(const WindowRect& windowRect)
{
    if (SendZoomResetIfDue())
        return;
    // Only at a scale the page has shown or the window's own: a scale
    // merely tried would resize the browser for a page it does not show.
    Platform& platform = CurrentPlatform();
    const bool scaleTrusted =
        readerState.pageScaleConfirmed || readerState.pageScale == ScaleFromDpi(platform.WindowDpi(m_window));
    if (readerState.homeButtonSeen && scaleTrusted && m_window == readerState.prevWindow &&
        platform.IsWindow(m_window))
        CorrectPageSize(windowRect);
}

bool GameScreen::SendZoomResetIfDue()
{
    Platform& platform = CurrentPlatform();
    if (!readerState.zoomResetPending || platform.ForegroundWindow() != m_window ||
        uint32_t(platform.TickCount() - readerState.windowChangeTick) < kZoomResetDelayMs)
        return false;

    readerState.zoomResetPending = false;
    const std::string className = platform.ClassNameOf(m_window, kClassBufferChars);
    const bool browser = Contains(className, "IEFrame") || Contains(className, "Chrome_WidgetWin_1") ||
                         Contains(className, "MozillaWindowClass") || IsEdgeFrame(m_window, className);
    if (browser) {
        // Ctrl+0, the browsers' shortcut for 100 % zoom; one record per call.
        platform.SendInput({InputRecord::KeyRecord(kVkControl, 0)});
        platform.SendInput({InputRecord::KeyRecord(kVkDigit0, 0)});
        platform.SendInput({InputRecord::KeyRecord(kVkDigit0, kKeyUp)});
        platform.SendInput({InputRecord::KeyRecord(kVkControl, kKeyUp)});
    }
    return true;
}

// Brings the page area of a Chromium-based browser to 848 x 600 by resizing
// the whole window; the window keeps its place.
void GameScreen::CorrectPageSize(const WindowRect& windowRect)
{
    Platform& platform = CurrentPlatform();
    const std::string className = platform.ClassNameOf(m_window, kClassBufferChars);
    if (!Contains(className, "Chrome_WidgetWin_1") && !IsEdgeFrame(m_window, className))
        return;

    // A page widget that closed between the search and the read gives no
    // rectangle: no size can be computed from it.
    WindowRect page;
    int32_t wantedHeight = S(kPageHeight);
    if (WindowHandle render = FindDescendant(m_window, "Chrome_RenderWidgetHostHWND", false)) {
        if (!platform.WindowRectOf(render, page))
            return;
    } else if (WindowHandle core = FindDescendant(m_window, "Windows.UI.Core.CoreWindow", false)) {
        if (!platform.WindowRectOf(core, page))
            return;
        wantedHeight = readerState.homeButtonPoint.y + windowRect.top - page.top + S(kContentBelowHomeButton);
    } else {
        return;
    }

    const int32_t targetWidth = windowRect.Width() - page.Width() + S(kPageWidth);
    if (page.Height() != wantedHeight) {
        platform.ResizeWindow(m_window, targetWidth + kFirstCorrectionExtraWidth,
                              windowRect.Height() - page.Height() + wantedHeight);
    } else if (page.Width() != S(kPageWidth)) {
        platform.ResizeWindow(m_window, targetWidth, windowRect.Height());
    }
}
