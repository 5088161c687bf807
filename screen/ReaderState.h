#pragma once
// What the reader keeps from one pass to the next. One reader exists; its
// state lives as long as the process and belongs to the dialog's thread.
// Each value is written by the part of the reader named beside it; the
// rest of the program only reads it.

#include "platform/Platform.h"
#include "pixels/Geometry.h"
#include "screen/CaptureMethod.h"
#include "screen/GameScreen.h"

#include <cstdint>
#include <string>

struct ReaderState {
    // ---- the locate pass ----
    int screenKind = kNoScreen;        // the screen recognised by the last pass
    bool areaFound = false;            // the last pass found the game area, nothing has invalidated it
    int regionTurn = 0;                // which part of the window the next anchor search covers (1..7)
    Point anchorPoint{0, 0};           // centre of the last anchor found
    bool anchorLeftThird = false;      // the last game-over anchor lay in the left third of the window
    WindowHandle prevWindow = 0;       // the window of the previous pass
    WindowRect prevWindowRect;         // its outer rectangle at the previous pass
    uint32_t windowChangeTick = 0;     // when a different window was last taken up
    bool locateStarted = false;        // a locate pass has run (it stamps windowChangeTick)
    double pageScale = 1.0;            // the scale the game window's page is drawn at (1.0 = 100 %)
    bool pageScaleConfirmed = false;   // an anchor was found at pageScale in this window
    int scaleMissedPasses = 0;         // passes since, at a confirmed scale, no anchor was found

    // ---- window discovery ----
    WindowHandle lockedWindow = 0;     // the window confirmed to show the game

    // ---- browser preparation ----
    bool zoomResetPending = false;     // a newly taken-up window still waits for its zoom reset
    bool homeButtonSeen = false;       // the page's home button was seen in the last pass
    Point homeButtonPoint{0, 0};       // where it was seen

    // ---- the screen-state reading ----
    std::string lastScreenState = BlankScreenState(); // the string of the last complete reading

    // ---- the capture ----
    CaptureMemory capture;             // the ways kept for windows and the last capture's report
    int64_t captureMicroseconds = 0;   // time spent copying the screen since start-up; the loop reads it around a tick
};

extern ReaderState readerState;

// Puts the reader's state, the pictures shared with the board display and
// the capture back to their start-up state (tests, a new reader).
void ResetReaderState();

// The scale the game's page is read at, as the about box and bug reports
// show it: "Page scale: 150 %", followed by " (not yet confirmed)" until a
// game anchor was found at that scale in the game window.
std::string PageScaleStatus();
