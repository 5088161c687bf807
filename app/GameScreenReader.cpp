#include "app/GameScreenReader.h"

#include "screen/GameScreen.h"
#include "screen/ReaderState.h"

bool GameScreenReader::HasGameWindow()
{
    return m_screen.HasGameWindow();
}

bool GameScreenReader::IsGameAreaKnown()
{
    return m_screen.IsGameAreaKnown();
}

bool GameScreenReader::LocateGameArea()
{
    return m_screen.LocateGameArea();
}

std::string GameScreenReader::ReadGameState()
{
    return m_screen.ReadGameState();
}

void GameScreenReader::PerformActions(const std::vector<int32_t>& actions)
{
    m_screen.PerformActions(actions);
}

bool GameScreenReader::IsGameWindowForeground()
{
    return m_screen.IsGameWindowForeground();
}

void GameScreenReader::ActivateGameWindow()
{
    m_screen.ActivateGameWindow();
}

int32_t GameScreenReader::ReadGameOverTokens()
{
    return m_screen.ReadGameOverTokens();
}

int32_t GameScreenReader::ReadGameOverScore()
{
    return m_screen.ReadGameOverScore();
}

bool GameScreenReader::AnchorLeftThird()
{
    return readerState.anchorLeftThird;
}

bool GameScreenReader::ZoomResetPending()
{
    return readerState.zoomResetPending;
}

int64_t GameScreenReader::GrabMicroseconds()
{
    return readerState.captureMicroseconds;
}

ReadingObstacle GameScreenReader::Obstacle()
{
    return m_screen.Obstacle();
}
