#pragma once
// The auto-play pace: an auto-play step and the pause between two clicks
// last playSpeed (1 fastest .. 10 slowest) times kStepUnitMs.

#include <cstdint>

constexpr uint32_t kStepUnitMs = 301;

constexpr uint32_t StepPeriodMs(int32_t playSpeed)
{
    return uint32_t(playSpeed) * kStepUnitMs;
}
