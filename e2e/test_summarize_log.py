#!/usr/bin/env python3
"""The log summary counted on a hand-written log of two games."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))

LOG = """\
{"t":0,"event":"page_size","width":840,"height":580,"fits":false,"zoomed":true,"screen_x":5,"screen_y":30}
{"t":0,"event":"start","seed":1,"games":2,"speed":1,"disturbances":"all"}
{"t":3100,"event":"zoom_reset","changed":true}
{"t":3600,"event":"page_size","width":853,"height":600,"fits":false,"zoomed":false,"screen_x":5,"screen_y":30}
{"t":4100,"event":"page_size","width":848,"height":600,"fits":true,"zoomed":false,"screen_x":5,"screen_y":30}
{"t":5000,"event":"click","x":1,"y":2,"screen":3,"hit":"element","element":10,"legal":true,"why":"fleet placed"}
{"t":5300,"event":"game_start","game":1}
{"t":6000,"event":"click","x":1,"y":2,"screen":4,"hit":"cell","cell":5,"legal":true,"why":"miss"}
{"t":6500,"event":"click","x":1,"y":2,"screen":4,"hit":"cell","cell":5,"legal":false,"why":"repeat"}
{"t":7000,"event":"click","x":1,"y":2,"screen":4,"hit":"nothing","legal":false,"why":"nothing there"}
{"t":19000,"event":"click","x":1,"y":2,"screen":4,"hit":"cell","cell":6,"legal":true,"why":"sunk"}
{"t":19000,"event":"game_end","game":1,"shots":40,"hits":21,"score":2000,"tokens":11}
{"t":20000,"event":"game_start","game":2}
{"t":21000,"event":"click","x":1,"y":2,"screen":4,"hit":"cell","cell":7,"legal":true,"why":"sunk"}
{"t":21000,"event":"game_end","game":2,"shots":50,"hits":21,"score":1750,"tokens":10}
{"t":40000,"event":"exit","games_finished":2}
{"t":40000,"event":"click","x":1,"y"
"""


class SummaryTest(unittest.TestCase):
    def run_summary(self, *extra, log=LOG):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "events.jsonl")
            with open(path, "w", encoding="utf-8") as f:
                f.write(log)
            return subprocess.run([sys.executable, os.path.join(HERE, "summarize_log.py"), path, *extra],
                                  capture_output=True, text=True)

    def test_the_last_line_sums_up_the_games(self):
        result = self.run_summary()
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.strip().splitlines()
        # The 12 s pause between two clicks of game 1 is the one stall; the
        # quiet time after the last game's end is not.
        self.assertEqual(lines[-1], "e2e: games=2 finished=2 mean_shots=45.0 clicks_outside=1 "
                                    "illegal_shots=1 stalls=1 wall_s=40.0")
        self.assertIn("counters: games=2 hiscore=2000 tokens=21", lines)
        self.assertIn("zoom_resets=1 page_resizes=2", lines[-3])
        self.assertIn("unreadable line", result.stderr)

    def test_check_fails_an_unclean_run(self):
        self.assertEqual(self.run_summary("--check", "2").returncode, 1)
        self.assertEqual(self.run_summary("--check", "2", "--stall-seconds", "15").returncode, 1)

    def test_corrections_once_each_then_clicks(self):
        result = self.run_summary("--check-corrections")
        self.assertIn("corrections: zoom_resets=1 page_fixes=1 page_broken=0 clicked_after=yes",
                      result.stdout.splitlines())
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_corrections_fail_when_repeated_or_undone(self):
        zoom = '{"t":3100,"event":"zoom_reset","changed":true}\n'
        unfit = '{"t":4500,"event":"page_size","width":840,"height":580,"fits":false,"zoomed":false}\n'
        cases = {
            "second zoom reset": LOG.replace(zoom, zoom + zoom.replace("3100", "3200")),
            "page unfit again": LOG.replace('{"t":5000,', unfit + '{"t":5000,'),
            "no click after": LOG.split('{"t":5000')[0],
        }
        for name, log in cases.items():
            with self.subTest(name):
                self.assertEqual(self.run_summary("--check-corrections", log=log).returncode, 1)


if __name__ == "__main__":
    unittest.main()
