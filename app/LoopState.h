#pragma once
// State shared by the game loop, the hint and auto-play commands and the game
// screen reader, and the small helpers they all use to test the mouse
// buttons, measure a pointer move and wait without freezing the window.
// Everything here belongs to the dialog's thread.

#include "game/ScreenState.h"
#include "platform/Platform.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Auto-play mode is on: the reader may click in the game.
extern bool autoPlay;
// A Play Hint request is being carried out by auto-play steps.
extern bool playHintPending;
// The program's own main window; never taken for the game.
extern WindowHandle mainDialogWindow;
// The screen-state string of a screen on which nothing is seen. Empty until
// FillBlankScreenState runs at the main dialog's start.
extern std::string blankScreenState;

// Sets blankScreenState to the blank string (BlankScreenState).
void FillBlankScreenState();

// True while the primary (secondary == false) or the secondary mouse button
// is held at this moment. With swapped buttons the primary one is the right.
bool IsMouseButtonDown(bool secondary);

// Euclidean distance of two points, in single precision.
float PointDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Dispatches every message waiting in the thread's queue.
void PumpMessages();

// Waits at least ms milliseconds, dispatching messages all the while, so
// timers, commands and paints can run nested inside the wait. Survives the
// wrap of the 32-bit tick counter.
void WaitPumping(uint32_t ms);
