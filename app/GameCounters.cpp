#include "app/GameCounters.h"

#include "app/GameReader.h"
#include "app/LoopView.h"
#include "game/ScreenState.h"

#include <algorithm>
#include <limits>

namespace {

std::string CounterText(const char* label, int32_t value)
{
    return std::string(label) + ": " + std::to_string(value);
}

} // namespace

bool IsGameOver(const std::string& state)
{
    return IsShown(state, element::kPlayAgain);
}

bool GameCounters::Update(const std::string& state, GameReader& reader, LoopView& view)
{
    if (!IsGameOver(state)) {
        if (reader.IsGameWindowForeground())
            gameOverArmed = true;
        return false;
    }
    if (!gameOverArmed)
        return false; // this game-over screen has been counted already
    gameOverArmed = false;

    // With the game-over anchor in the left third of the window the figures
    // are taken but the game is not counted.
    if (!reader.AnchorLeftThird())
        ++gamesCount;
    const int32_t wonRead = reader.ReadGameOverTokens();
    const int32_t scoreRead = reader.ReadGameOverScore();
    const int32_t won = std::max(wonRead, 0);
    hiScore = std::max(hiScore, scoreRead);
    // Sum in 64 bits and stop at the largest figure rather than wrap negative.
    tokensTotal = int32_t(std::min<int64_t>(int64_t(tokensTotal) + won, std::numeric_limits<int32_t>::max()));
    Show(view);
    return wonRead < 0 || scoreRead < 0;
}

void GameCounters::Show(LoopView& view) const
{
    view.SetText(kGamesLine, CounterText("Games", gamesCount));
    view.SetText(kHiScoreLine, CounterText("HiScore", hiScore));
    view.SetText(kTokensLine, CounterText("Tokens", tokensTotal));
}
