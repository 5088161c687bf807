#pragma once
// The tally of finished games shown in status lines 2 to 4: the games
// counted, the best score and the tokens won, read from the game-over
// screen. Each game-over screen counts once, and only when some reading
// since the previous one saw another screen with the game window in front.

#include <cstdint>
#include <string>

class GameReader;
class LoopView;

constexpr int kGamesLine = 2;
constexpr int kHiScoreLine = 3;
constexpr int kTokensLine = 4;

// Position 8 of the screen-state string: the game-over screen with Play Again.
bool IsGameOver(const std::string& state);

class GameCounters {
public:
    // Takes one screen-state string just read (UpdateCounters). True when a
    // game-over screen was taken whose score or tokens could not be read:
    // that figure is left out (never taken as 0) and the user is told.
    bool Update(const std::string& state, GameReader& reader, LoopView& view);
    // Writes the three counter lines.
    void Show(LoopView& view) const;

    int32_t gamesCount = 0;
    int32_t hiScore = 0;
    int32_t tokensTotal = 0;
    bool gameOverArmed = false; // the next game-over screen is still to be counted
};
