#pragma once
// What the game loop asks of the game screen reader: find the game, read
// it, click in it. GameScreenReader forwards these to the GameScreen.

#include "screen/ReadingObstacle.h"

#include <cstdint>
#include <string>
#include <vector>

class GameReader {
public:
    virtual ~GameReader() = default;

    virtual bool HasGameWindow() = 0;
    virtual bool IsGameAreaKnown() = 0;
    virtual bool LocateGameArea() = 0;
    // The 33-character screen-state string of this moment.
    virtual std::string ReadGameState() = 0;
    // Clicks the action codes in the game (pumping messages between them).
    virtual void PerformActions(const std::vector<int32_t>& actions) = 0;
    virtual bool IsGameWindowForeground() = 0;
    virtual void ActivateGameWindow() = 0;
    // The figures of the game-over screen; negative when unreadable.
    virtual int32_t ReadGameOverTokens() = 0;
    virtual int32_t ReadGameOverScore() = 0;
    // The last game-over anchor lay in the left third of the game window.
    virtual bool AnchorLeftThird() = 0;
    // A newly taken-up browser window still waits for its zoom reset.
    virtual bool ZoomResetPending() = 0;
    // Microseconds spent grabbing the screen since start-up, never falling.
    virtual int64_t GrabMicroseconds() = 0;
    // Why the last locate pass or reading could not trust the pixels.
    virtual ReadingObstacle Obstacle() { return ReadingObstacle::None; }
};
