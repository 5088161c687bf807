#!/usr/bin/env bash
# Keelmate plays whole games against the game simulator under Wine on a
# virtual display, driven as a user drives it: its settings in "Quillfen.ini"
# beside its executable (fastest speed, Play Again allowed), its AutoPlay
# button pressed with BM_CLICK. Prints the summary of the simulator's log
# (last line "e2e: games=..."), saves a screenshot of both windows side by
# side under build/, and stops everything it started. Time-bounded.
#
#   GAMES=3 SEED=1 TIMEOUT=<seconds> e2e/play_games.sh [Keelmate.exe] [simulator.exe]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
source "$root/e2e/game_rig.sh"

games=${GAMES:-3}
seed=${SEED:-1}
timeout=${TIMEOUT:-$((120 + 150 * games))}
keelmate=${1:-$build/windows/ui/Keelmate.exe}
simulator=${2:-$build/windows/sim/win/keelmate_simulator.exe}
screenshot="$build/keelmate-games.png"

for program in "$keelmate" "$simulator" "$(dirname "$simulator")/keelmate_press_button.exe"; do
  [ -f "$program" ] || { echo "e2e: missing $program (build the Windows programs first)" >&2; exit 1; }
done

rig_begin play
log="$run_dir/events.jsonl"

rig_start_games "$keelmate" "$simulator" "$games" "$seed" "$log"
rig_press_autoplay "$log"
started=$rig_started

while [ "$(grep -c '"event":"game_end"' "$log" || true)" -lt "$games" ]; do
  [ $((SECONDS - started)) -ge "$timeout" ] && { python3 "$root/e2e/summarize_log.py" "$log" || true; fail "not $games games within $timeout s"; }
  sleep 1
done
# Let Keelmate press on to the game-over screen and read its counters.
rig_wait_for "$log" '"name":"game_over"' 30 "game-over screen"
sleep 3
shot=$(rig_screenshot games)
convert "$shot" -crop 1280x720+0+0 +repage "$screenshot"
echo "screenshot of both windows: $screenshot"

python3 "$root/e2e/summarize_log.py" --check "$games" "$log" || fail "the games were not played cleanly"
rig_ok=1
