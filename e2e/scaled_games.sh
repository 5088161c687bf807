#!/usr/bin/env bash
# Keelmate plays the game drawn at a display scale, under Wine with the
# screen's dots per inch set to match, as a browser draws it on a scaled
# screen: the simulator's page at 1.25 with Wine at 120 dots per inch, then
# at 1.5 with Wine at 144. One auto-played game each, from the zoomed page of
# the wrong size; every click inside its target, no illegal shot, no stall;
# Keelmate's counters (games, high score, tokens) as the simulator's log
# has them, the comparison printed. Prints last "scaled games: passed=N".
#
#   CASES="120:1.25 144:1.5" e2e/scaled_games.sh [Keelmate.exe] [simulator.exe]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
source "$root/e2e/game_rig.sh"
source "$root/e2e/rig.sh"

keelmate=${1:-$build/windows/ui/Keelmate.exe}
simulator=${2:-$build/windows/sim/win/keelmate_simulator.exe}
windows=$(dirname "$(dirname "$keelmate")")
source "$root/e2e/counter_lines.sh"
cases=${CASES:-"120:1.25 144:1.5"}
passed=0

for program in "$keelmate" "$simulator" "$(dirname "$simulator")/keelmate_press_button.exe" "$text_sample"; do
  [ -f "$program" ] || { echo "scaled games: missing $program (build the Windows programs first)" >&2; exit 1; }
done

# A window of 1272 x 900 page pixels and its bars beside Keelmate's dialog.
export KEELMATE_SCREEN=${KEELMATE_SCREEN:-1920x1200x24}
rig_begin scaled
# A prefix of its own: the dots per inch are a setting of the prefix, and
# the other checks expect 96.
mkdir -p "$build/e2e-scaled"
init_wine_prefix "$build/e2e-scaled"

for case in $cases; do
  dpi=${case%%:*} scale=${case#*:}
  echo "the page at $scale, Wine at $dpi dots per inch"
  rig_set_prefix_dpi "$dpi"
  log="$run_dir/events-$dpi.jsonl"
  SIMULATOR_ARGS="--scale $scale" rig_start_games "$keelmate" "$simulator" 1 "${SEED:-1}" "$log"
  rig_press_autoplay "$log" 120 "$press_button"
  limit=$((SECONDS + 240))
  until grep -q '"event":"game_end"' "$log"; do
    [ $SECONDS -ge $limit ] && { python3 "$root/e2e/summarize_log.py" "$log" || true; fail "no game played to its end at $scale"; }
    sleep 1
  done
  python3 "$root/e2e/summarize_log.py" --check 1 --check-corrections "$log" || fail "the game at $scale was not played cleanly"
  # Keelmate reads the counters on the game-over screen that follows.
  rig_wait_for "$log" '"name":"game_over"' 30 "game-over screen"
  sleep 3
  check_counters "$log" "$scale"
  rig_stop_programs
  passed=$((passed + 1))
done

rig_ok=1
echo "scaled games: passed=$passed"
