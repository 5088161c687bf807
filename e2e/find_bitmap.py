#!/usr/bin/env python3
"""Where a bitmap is drawn in a picture, as Keelmate draws its transparent
bitmaps (pure white left out, every other pixel copied unchanged).

  find_bitmap.py <picture> <bitmap>

Prints "x y", the top-left corner of the first place (row by row) where
every non-white pixel of the bitmap shows exactly in the picture; exit status
1 when there is none. Any format ImageMagick reads."""

import subprocess
import sys

WHITE = (255, 255, 255)


def read_pixels(path):
    """(width, height, rows of (r, g, b)) of a picture, through ImageMagick."""
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:  # magic, width, height, maximum, each after white space
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    raw = data[pos + 1:]
    rows = [[tuple(raw[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]
    return width, height, rows


def find(picture, bitmap):
    width, height, rows = picture
    bw, bh, brows = bitmap
    drawn = [(x, y, brows[y][x]) for y in range(bh) for x in range(bw) if brows[y][x] != WHITE]
    if not drawn:
        return None
    fx, fy, first = drawn[0]
    for top in range(height - bh + 1):
        for left in range(width - bw + 1):
            if rows[top + fy][left + fx] == first and all(rows[top + y][left + x] == c for x, y, c in drawn):
                return left, top
    return None


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    place = find(read_pixels(sys.argv[1]), read_pixels(sys.argv[2]))
    if place is None:
        return 1
    print(*place)
    return 0


if __name__ == "__main__":
    sys.exit(main())
