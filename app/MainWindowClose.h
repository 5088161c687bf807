#pragma once
// Closing the main window in two halves: the window goes at once, and only
// then, with nothing left on screen to freeze, the search thread is given a
// bounded time to see its abort flag.

#include <cstdint>
#include <functional>

class Engine;

// How long the search thread is waited for once the window is gone.
constexpr uint32_t kSearchStopWaitMs = 3000;

// The window's part of closing, in the order it is done.
struct CloseSteps {
    std::function<void()> stopLoop;   // no tick starts a search or clicks any more
    std::function<void()> removeTray; // the tray icon goes with the window
    std::function<void()> hideWindow; // off the screen before anything else can take time
    std::function<void()> endDialog;  // the modal loop ends; the window is destroyed
};

// Asks the running search to stop and closes the window without waiting for it.
void CloseWithoutWaiting(Engine& engine, const CloseSteps& steps);

// After the window is gone: waits, in polls of the current platform's clock,
// up to limitMs for the search thread to end. False when it is still
// running; the engine it works on must then be left alone, not destroyed.
bool AwaitSearchEnd(Engine& engine, uint32_t limitMs = kSearchStopWaitMs);
