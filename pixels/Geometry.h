#pragma once
// Points and rectangles in window-relative pixels: (0, 0) is the top-left
// corner of the game window's outer rectangle. Rectangles include all four
// edges, so (10, 10, 12, 11) covers 3 x 2 pixels. (-1, -1) means no point.

#include <cstdint>

struct Point {
    int32_t x = -1;
    int32_t y = -1;
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }
};

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    // Columns and rows covered; 0 or less for an empty (inverted) rectangle.
    int64_t Width() const { return int64_t(right) - left + 1; }
    int64_t Height() const { return int64_t(bottom) - top + 1; }
    bool operator==(const Rect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const Rect& o) const { return !(*this == o); }
};
