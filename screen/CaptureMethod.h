#pragma once
// How the game window's picture is had. A browser that draws its page with
// the GPU can give a black or empty copy through GDI, so the capture falls
// back from one way to the next while the picture is blank, and keeps, for
// each window, the way that last gave a picture.

#include "image/CxImage.h"
#include "platform/Platform.h"
#include "screen/ReadingObstacle.h"

#include <cstdint>
#include <map>
#include <string>

enum class CaptureMethod {
    OwnCopy,    // the window's own device context
    ScreenCopy, // the screen over the window's rectangle, only while nothing covers it
    Print,      // the window rendering itself (PrintWindow, full content)
};
constexpr int kCaptureMethodCount = 3;

// "window copy", "screen copy", "window print".
const char* CaptureMethodName(CaptureMethod method);

// A blank picture: one colour over every pixel (a copy that came back black,
// white or grey). Checked on a sparse grid of samples first, which ends at
// the first difference on any real page; only a picture that passes it is
// scanned in full.
bool IsBlankPicture(const CxImage& image);
// The same over the picture's top-left width x height pixels.
bool IsBlankPicture(const CxImage& image, int32_t width, int32_t height);

// Where the capture stands, for the about box, bug reports and the status line.
struct CaptureReport {
    bool anyPicture = false; // the last capture gave a picture that is not blank
    bool allBlank = false;   // every way tried gave a blank picture (or none)
    CaptureMethod method = CaptureMethod::OwnCopy; // the way that gave it
    // Why the screen copy was not taken the last time it was wanted.
    ReadingObstacle screenRefused = ReadingObstacle::None;
};

// What the capture keeps between calls; part of the reader's state.
struct CaptureMemory {
    std::map<WindowHandle, CaptureMethod> keptMethods; // the way that last gave each window's picture
    bool anyCapture = false;                           // a capture has been tried
    CaptureReport lastCapture;
};

// "Capture: window copy"; "Capture: blank by every method" when nothing gave
// a picture; "Capture: not yet" before the first capture.
std::string CaptureStatus();

// Tests only: every capture uses this one way, with no fallback (-1: none forced).
void ForceCaptureMethod(int method);
// The forced way named by text ("own", "screen", "print"); -1 for anything else.
int CaptureMethodFromName(const std::string& name);

// One capture of window (outer rectangle rect) into out: (width + 1) x
// (height + 1) pixels, pixel (x, y) the window's (x, y), the extra column
// and row outside the window. The way kept for the window is tried first;
// when it gives a blank picture the ways are tried again from the first.
// The screen copy is tried only when the window lies wholly on the
// monitors with no window in front of it (ownWindow, Keelmate's own dialog,
// told apart in the report). False, with out empty, when no way gave a
// picture that is not blank.
bool CaptureByMethods(WindowHandle window, const WindowRect& rect, WindowHandle ownWindow, CxImage& out);

// What keeps the screen from showing the window's rectangle (screen
// coordinates, right and bottom exclusive) as the window draws it: a window
// in front (Keelmate's own dialog, ownWindow, told apart) or the monitors' edge.
ReadingObstacle ScreenObstacle(WindowHandle window, const WindowRect& area, WindowHandle ownWindow);
