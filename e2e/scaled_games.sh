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
source "$(dirname "${BASH_SOURCE[0]}")/rig.sh"
source "$root/e2e/dialog_lines.sh"

keelmate=${1:-$build/windows/ui/Keelmate.exe}
simulator=${2:-$build/windows/sim/win/keelmate_simulator.exe}
text_sample=$(dirname "$(dirname "$keelmate")")/e2e/TextSample.exe
cases=${CASES:-"120:1.25 144:1.5"}
passed=0

for program in "$keelmate" "$simulator" "$(dirname "$simulator")/keelmate_press_button.exe" "$text_sample"; do
  [ -f "$program" ] || { echo "scaled games: missing $program (build the Windows programs first)" >&2; exit 1; }
done

# A window of 1272 x 900 page pixels and its bars beside Keelmate's dialog.
export KEELMATE_SCREEN=${KEELMATE_SCREEN:-1920x1200x24}
rig_begin scaled
# A prefix of its own: the dots per inch are a setting of the prefix, and
# the other checks expect 96. It is copied from the build's, at rest now,
# rather than made anew, which takes Wine tens of seconds.
if [ ! -f "$build/e2e-scaled/wineprefix/system.reg" ]; then
  rm -rf "$build/e2e-scaled/wineprefix"
  mkdir -p "$build/e2e-scaled"
  cp -a "$WINEPREFIX" "$build/e2e-scaled/wineprefix"
fi
init_wine_prefix "$build/e2e-scaled"

# Keelmate's Games, HiScore and Tokens lines show the log's figures; prints
# the comparison, and fails on a line that differs. <name> tells the runs apart.
check_counters() { # <log> <name>
  local ok=1
  log_counters "$1"
  locate_dialog
  # The screen as it is, before the samples' windows show.
  local screen="$run_dir/counters-$2.png"
  import -window root "$screen"
  line_ink_shows "$screen" 9 190 102 13 "Games: $games" "games-$2" || ok=0
  line_ink_shows "$screen" 112 190 110 13 "HiScore: $hiscore" "hiscore-$2" || ok=0
  line_ink_shows "$screen" 9 206 213 15 "Tokens: $tokens" "tokens-$2" || ok=0
  if [ $ok = 1 ]; then
    echo "counters at $2: log games=$games hiscore=$hiscore tokens=$tokens, Keelmate shows the same"
  else
    echo "counters at $2: log games=$games hiscore=$hiscore tokens=$tokens, Keelmate shows otherwise (see $run_dir)"
    fail "Keelmate's counters differ from the simulator's log at $2"
  fi
}

for case in $cases; do
  dpi=${case%%:*} scale=${case#*:}
  echo "the page at $scale, Wine at $dpi dots per inch"
  rig_prefix_settings "$dpi" manager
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
