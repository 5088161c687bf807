#pragma once
// State shared by the game loop and the hint and auto-play commands, with the
// small helpers they use to test the mouse buttons, measure a pointer move and
// wait without freezing the window. Everything here belongs to the dialog's
// thread. The reader is told what it needs of it by the dialog.

#include "game/ScreenState.h"
#include "platform/Platform.h"
#include "platform/PointerAndWaiting.h"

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
