#pragma once

#include <cstdint>

// A point in game-window pixels; (-1, -1) means no point.
struct ShotPoint {
    int32_t x = -1;
    int32_t y = -1;

    bool IsCell() const { return x >= 0 && y >= 0; }
};

inline bool operator==(const ShotPoint& a, const ShotPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

inline bool operator!=(const ShotPoint& a, const ShotPoint& b)
{
    return !(a == b);
}
