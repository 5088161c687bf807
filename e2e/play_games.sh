#!/usr/bin/env bash
# Keelmate plays whole games against the game simulator under Wine on a
# virtual display, driven as a user drives it: its settings in "Quillfen.ini"
# beside its executable (fastest speed, Play Again allowed), its AutoPlay
# button pressed with BM_CLICK. Prints the summary of the simulator's log
# (last line "e2e: games=..."), saves a screenshot of both windows side by
# side under build/, and stops everything it started. Time-bounded.
#
# Given the release zip (the default: build/windows/package/Keelmate-*-win64.zip),
# the games are played from the release as a user gets it: a fresh Wine
# prefix, the zip unpacked into a fresh folder whose name has spaces and
# letters beyond ASCII, Keelmate, its support library, its help page and the
# demo simulator all from there; after the games the help page is opened
# from the Help menu and must be the unpacked one.
#
#
# CAPTURE=own|screen|print forces Keelmate to copy the game window that one
# way only (KEELMATE_CAPTURE, a switch for tests), with no fallback. Under
# Wine "print" finds no game: its PrintWindow hands the caller's device
# context to the other process in a WM_PRINT, where it draws nothing.
#
#   GAMES=3 SEED=1 TIMEOUT=<seconds> CAPTURE=<way> e2e/play_games.sh [release.zip | Keelmate.exe] [simulator.exe]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
source "$root/e2e/game_rig.sh"

games=${GAMES:-3}
seed=${SEED:-1}
timeout=${TIMEOUT:-$((120 + 150 * games))}
keelmate=${1:-$(ls "$build"/windows/package/Keelmate-*-win64.zip 2>/dev/null | tail -n 1)}
simulator=${2:-$build/windows/sim/win/keelmate_simulator.exe}
press_button="$build/windows/sim/win/keelmate_press_button.exe"
driver="$build/windows/e2e/DialogDriver.exe"
screenshot="$build/keelmate-games.png"
release=0
case "$keelmate" in *.zip) release=1 ;; esac

needed=("$keelmate" "$press_button")
[ $release = 1 ] && needed+=("$driver") || needed+=("$simulator")
for program in "${needed[@]}"; do
  [ -f "$program" ] || { echo "e2e: missing $program (build the Windows programs and the release first)" >&2; exit 1; }
done

if [ -n "${CAPTURE:-}" ]; then
  export KEELMATE_CAPTURE=$CAPTURE
  echo "capture forced: $CAPTURE"
fi
if [ $release = 1 ]; then
  export RIG_PREFIX="$build/release-play/wineprefix"
  rm -rf "$RIG_PREFIX"
  mkdir -p "$(dirname "$RIG_PREFIX")"
fi
prefix_started=$SECONDS
rig_begin play
log="$run_dir/events.jsonl"

if [ $release = 1 ]; then
  echo "fresh Wine prefix made in $((SECONDS - prefix_started)) s"
  rig_release_folder "$keelmate"
  simulator=$release_simulator
  pages="$run_dir/pages.txt"
  rig_record_pages "$pages"
  echo "playing the release unpacked in $(rig_windows_path "$release_dir")"
else
  rig_keelmate_folder "$keelmate"
fi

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


mid_game=""
while [ "$(grep -c '"event":"game_end"' "$log" || true)" -lt "$games" ]; do
  [ $((SECONDS - started)) -ge "$timeout" ] && { python3 "$root/e2e/summarize_log.py" "$log" || true; fail "not $games games within $timeout s"; }
  # Both windows mid-game, the board partly played, for the README.
  if [ -z "$mid_game" ] && [ "$(grep -c '"event":"shot"' "$log" || true)" -ge 20 ]; then
    mid_game="$build/keelmate-mid-game.png"
    convert "$(rig_screenshot mid-game)" -crop 1280x720+0+0 +repage "$mid_game"
    echo "screenshot mid-game: $mid_game"
  fi
  sleep 1
done
# Let Keelmate press on to the game-over screen and read its counters.
rig_wait_for "$log" '"name":"game_over"' 30 "game-over screen"
sleep 3
shot=$(rig_screenshot games)
convert "$shot" -crop 1280x720+0+0 +repage "$screenshot"
echo "screenshot of both windows: $screenshot"

python3 "$root/e2e/summarize_log.py" --check "$games" --check-corrections "$log" || fail "the games were not played cleanly"

if [ $release = 1 ]; then
  # Help -> Instructions: the page beside the unpacked program opens.
  wine "$driver" command "$keelmate_title" 32781 >/dev/null 2>&1 || fail "Keelmate's dialog is gone after the games"
  for _ in $(seq 100); do [ -s "$pages" ] && break; sleep 0.2; done
  [ -s "$pages" ] || fail "Help -> Instructions opened no page"
  opened=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.unquote(open(sys.argv[1]).readline().strip()))' "$pages")
  [ "$opened" = "file://$release_dir/Keelmate Help.html" ] ||
    [ "$opened" = "file://$WINEPREFIX/dosdevices/c:/${release_dir#"$WINEPREFIX/drive_c/"}/Keelmate Help.html" ] ||
    fail "Help -> Instructions opened $opened, not the unpacked help page"
  echo "help page opened: $opened"
fi
rig_ok=1
