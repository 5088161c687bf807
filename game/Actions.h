#pragma once
// Action codes: what the engine asks the reader to do in the game. A code
// below kFireAction clicks the screen element of the same position in the
// screen-state string; kFireAction fires at the engine's shot.

#include <cstdint>

constexpr int32_t kFireAction = 32;

// The code that clicks the element at `position`.
constexpr int32_t ClickAction(int position)
{
    return position;
}

// The code clicks a screen element (and so names its position).
constexpr bool IsClickAction(int32_t action)
{
    return action >= 0 && action < kFireAction;
}
