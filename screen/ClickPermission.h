#pragma once
// What the program lets the reader do in the game with the mouse. The reader
// asks again before every click, since anything may have changed during the
// pause before it; with no permission given it never clicks.

class ClickPermission {
public:
    virtual ~ClickPermission() = default;
    // Auto-play mode is on: the reader may click in the game.
    virtual bool AutoPlay() const = 0;
    // A Play Hint request is being carried out, which presses Play Again
    // even when the settings do not ask for every game to be played again.
    virtual bool PlayHintPending() const = 0;
};
