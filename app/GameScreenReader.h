#pragma once
// The game loop's view of the game screen reader: forwards to a GameScreen
// and the reader's process-wide flags.

#include "app/GameReader.h"

class GameScreen;

class GameScreenReader : public GameReader {
public:
    explicit GameScreenReader(GameScreen& screen) : m_screen(screen) {}

    bool HasGameWindow() override;
    bool IsGameAreaKnown() override;
    bool LocateGameArea() override;
    std::string ReadGameState() override;
    void PerformActions(const std::vector<int32_t>& actions) override;
    bool IsGameWindowForeground() override;
    void ActivateGameWindow() override;
    int32_t ReadGameOverTokens() override;
    int32_t ReadGameOverScore() override;
    bool AnchorLeftThird() override;
    bool ZoomResetPending() override;
    int64_t GrabMicroseconds() override;
    ReadingObstacle Obstacle() override;

private:
    GameScreen& m_screen;
};
