#!/usr/bin/env python3
"""The marker finder on pictures made here: the advice marker drawn as
Keelmate draws it (white left out) over a board, found at its corner; a
marker one colour off or cut by the edge is none; drawn with its white it is."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
MARKER = os.path.join(HERE, "..", "resources", "bitmaps", "158.bmp")
BOARD = os.path.join(HERE, "..", "resources", "bitmaps", "156.bmp")  # the skin: a busy background


def convert(*args):
    subprocess.run(["convert", *args], check=True)


def find(picture):
    run = subprocess.run([sys.executable, os.path.join(HERE, "find_bitmap.py"), picture, MARKER],
                         capture_output=True, text=True)
    return run.stdout.split() if run.returncode == 0 else None


class FindBitmapTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.board = os.path.join(self.dir.name, "board.png")
        convert(BOARD, "-crop", "120x90+8+11", "+repage", self.board)
        self.transparent = os.path.join(self.dir.name, "marker.png")
        convert(MARKER, "-transparent", "white", self.transparent)

    def tearDown(self):
        self.dir.cleanup()

    def drawn(self, name, marker, x, y, *more):
        path = os.path.join(self.dir.name, name)
        convert(self.board, marker, "-geometry", f"+{x}+{y}", "-composite", *more, path)
        return path

    def test_cases(self):
        cases = [  # name, marker drawn, x, y, more, found
            ("nothing drawn", None, 0, 0, [], None),
            ("inside", "transparent", 40, 30, [], ["40", "30"]),
            ("at the corner", "transparent", 0, 0, [], ["0", "0"]),
            ("at the far corner", "transparent", 97, 67, [], ["97", "67"]),
            ("cut by the edge", "transparent", 110, 30, [], None),
            ("with its white", "opaque", 40, 30, [], ["40", "30"]),
            ("one pixel off", "transparent", 40, 30, ["-fill", "rgb(229,30,30)", "-draw", "point 51,31"], None),
        ]
        for name, marker, x, y, more, found in cases:
            with self.subTest(name):
                if marker is None:
                    path = self.board
                else:
                    path = self.drawn(name.replace(" ", "-") + ".png",
                                      self.transparent if marker == "transparent" else MARKER, x, y, *more)
                self.assertEqual(find(path), found)


if __name__ == "__main__":
    unittest.main()
