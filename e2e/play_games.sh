#!/usr/bin/env bash
# Keelmate plays whole games against the game simulator under Wine on a
# virtual display, driven as a user drives it: its settings in "Quillfen.ini"
# beside its executable (fastest speed, Play Again allowed), its AutoPlay
# button pressed with BM_CLICK. Prints the summary of the simulator's log
# (last line "e2e: games=..."), saves a screenshot of both windows side by
# side under build/, and stops everything it started. Time-bounded.
#
# CAPTURE=own|screen|print forces Keelmate to copy the game window that one
# way only (KEELMATE_CAPTURE, a switch for tests), with no fallback. Under
# Wine "print" finds no game: its PrintWindow hands the caller's device
# context to the other process in a WM_PRINT, where it draws nothing.
#
#   GAMES=3 SEED=1 TIMEOUT=<seconds> CAPTURE=<way> e2e/play_games.sh [Keelmate.exe] [simulator.exe]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
source "$root/e2e/game_rig.sh"

games=${GAMES:-3}
seed=${SEED:-1}
timeout=${TIMEOUT:-$((120 + 150 * games))}
keelmate=${1:-$build/windows/ui/Keelmate.exe}
simulator=${2:-$build/windows/sim/win/keelmate_simulator.exe}
press_button="$(dirname "$simulator")/keelmate_press_button.exe"
screenshot="$build/keelmate-games.png"

for program in "$keelmate" "$simulator" "$press_button"; do
  [ -f "$program" ] || { echo "e2e: missing $program (build the Windows programs first)" >&2; exit 1; }
done

if [ -n "${CAPTURE:-}" ]; then
  export KEELMATE_CAPTURE=$CAPTURE
  echo "capture forced: $CAPTURE"
fi
rig_begin play
log="$run_dir/events.jsonl"

rig_keelmate_folder "$keelmate"

started=$SECONDS
rig_start_program "$simulator" --games "$games" --seed "$seed" --speed 1 --zoomed --wrong-size --at 250,0 \
  --log "$(rig_windows_path "$log")"
rig_wait_for "$log" '"name":"lobby"' 60 "simulator"
# Keelmate's dialog opens left of the simulator's window, never over the game
# (a covered board is not read). Then the user brings the game to the front,
# waits for the zoom reset and the page size, and presses AutoPlay (pressing
# brings Keelmate's dialog to the front).
rig_start_keelmate
rig_game_to_front "$log" 90
echo "zoom reset and page size corrected after $((SECONDS - started)) s"
rig_press_autoplay "$log" 120 "$press_button"
echo "auto-play started after $((SECONDS - started)) s"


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

python3 "$root/e2e/summarize_log.py" --check "$games" --check-corrections "$log" || fail "the games were not played cleanly"
rig_ok=1
