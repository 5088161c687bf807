#!/usr/bin/env python3
"""Summary of the game simulator's event log (JSON lines).

Prints one line per finished game, the click and correction tallies, the
figures Keelmate's own counters should show, and last the line

  e2e: games=N finished=F mean_shots=M clicks_outside=C illegal_shots=I stalls=S wall_s=T

games: battles started; finished: battles won to the end; mean_shots: mean
shots of a finished game; clicks_outside: clicks that hit no target of the
screen shown (or missed the page); illegal_shots: clicks on the grid the game
refused (a cell already fired at, or not the player's turn); stalls: pauses
longer than --stall-seconds between two clicks while games were being played;
wall_s: seconds from the log's first entry to its last.

With --check N the exit status is 1 unless N games finished with no click
outside, no illegal shot and no stall. With --check-corrections it is also 1
unless, in every log, the zoom was reset exactly once, the page came to fit
exactly once and stayed so, and the game was clicked after both.
"""

import argparse
import json
import sys


def read_events(path):
    events = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line:
                continue
            try:
                events.append(json.loads(line))
            except json.JSONDecodeError:
                # A line cut short by a killed simulator ends the log.
                print(f"{path}:{number}: unreadable line ignored", file=sys.stderr)
    return events


def corrections(events):
    """Zoom resets (Ctrl+0 presses), page fixes (the page coming to fit) and
    whether a click follows the last of them."""
    resets = [e["t"] for e in events if e["event"] == "zoom_reset"]
    fixes, broken, fits = [], 0, None
    for e in events:
        if e["event"] != "page_size":
            continue
        if e.get("fits") and fits is False:
            fixes.append(e["t"])
        elif not e.get("fits") and fits:
            broken += 1
        fits = bool(e.get("fits"))
    last = max(resets + fixes, default=None)
    read_after = last is not None and any(e["event"] == "click" and e["t"] >= last for e in events)
    return dict(resets=len(resets), fixes=len(fixes), broken=broken, read_after=read_after)


def corrections_clean(c):
    return c["resets"] == 1 and c["fixes"] == 1 and c["broken"] == 0 and c["read_after"]


def summarize(paths, stall_seconds):
    totals = dict(games=0, finished=0, shots=[], outside=0, illegal=0, stalls=0, wall_ms=0,
                  clicks=0, zoom_resets=0, resizes=0, hiscore=0, tokens=0, longest_gap_ms=0,
                  corrections=[])
    lines = []
    for path in paths:
        events = read_events(path)
        if not events:
            continue
        totals["wall_ms"] += events[-1]["t"] - events[0]["t"]
        totals["corrections"].append(corrections(events))
        clicks = [e["t"] for e in events if e["event"] == "click"]
        ends = [e["t"] for e in events if e["event"] == "game_end"]
        starts = [e for e in events if e["event"] == "game_start"]
        # Play lasts from the first click to the last game's end, or to the
        # log's end while a game is still running.
        if clicks:
            unfinished = len(starts) > len(ends)
            stop = events[-1]["t"] if unfinished or not ends else ends[-1]
            moments = [t for t in clicks if t <= stop] + [stop]
            for before, after in zip(moments, moments[1:]):
                gap = after - before
                totals["longest_gap_ms"] = max(totals["longest_gap_ms"], gap)
                if gap > stall_seconds * 1000:
                    totals["stalls"] += 1
        for e in events:
            kind = e["event"]
            if kind == "click":
                totals["clicks"] += 1
                if e.get("hit") == "nothing":
                    totals["outside"] += 1
                elif e.get("hit") == "cell" and not e.get("legal"):
                    totals["illegal"] += 1
            elif kind == "game_start":
                totals["games"] += 1
            elif kind == "game_end":
                totals["finished"] += 1
                totals["shots"].append(e["shots"])
                totals["hiscore"] = max(totals["hiscore"], e["score"])
                totals["tokens"] += e["tokens"]
                lines.append(f"game {totals['finished']}: shots={e['shots']} score={e['score']} "
                             f"tokens={e['tokens']} at {e['t'] / 1000:.1f}s")
            elif kind == "zoom_reset" and e.get("changed"):
                totals["zoom_resets"] += 1
            elif kind == "page_size":
                totals["resizes"] += 1
        totals["resizes"] -= any(e["event"] == "page_size" for e in events)  # the page as it opened
    return totals, lines


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("logs", nargs="+", help="event log files of the simulator")
    parser.add_argument("--stall-seconds", type=float, default=10.0)
    parser.add_argument("--check", type=int, metavar="N", help="fail unless N games finished cleanly")
    parser.add_argument("--check-corrections", action="store_true",
                        help="fail unless each log shows one zoom reset and one page fix, then clicks")
    args = parser.parse_args()

    totals, lines = summarize(args.logs, args.stall_seconds)
    for line in lines:
        print(line)
    for c in totals["corrections"]:
        print(f"corrections: zoom_resets={c['resets']} page_fixes={c['fixes']} page_broken={c['broken']} "
              f"clicked_after={'yes' if c['read_after'] else 'no'}")
    shots = totals["shots"]
    mean = sum(shots) / len(shots) if shots else 0.0
    print(f"clicks={totals['clicks']} zoom_resets={totals['zoom_resets']} page_resizes={totals['resizes']} "
          f"longest_pause_s={totals['longest_gap_ms'] / 1000:.1f}")
    print(f"counters: games={totals['finished']} hiscore={totals['hiscore']} tokens={totals['tokens']}")
    print(f"e2e: games={totals['games']} finished={totals['finished']} mean_shots={mean:.1f} "
          f"clicks_outside={totals['outside']} illegal_shots={totals['illegal']} stalls={totals['stalls']} "
          f"wall_s={totals['wall_ms'] / 1000:.1f}")
    clean = True
    if args.check is not None:
        clean = (totals["finished"] >= args.check and totals["outside"] == 0 and totals["illegal"] == 0
                 and totals["stalls"] == 0)
    if args.check_corrections:
        clean = clean and bool(totals["corrections"]) and all(map(corrections_clean, totals["corrections"]))
    return 0 if clean else 1


if __name__ == "__main__":
    sys.exit(main())
