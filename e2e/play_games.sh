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
# from the Help menu and must be the unpacked one. Then, out of the counted
# games, the picture for the README: a game of its own, stopped mid-game, with
# the board display showing its hits and the advice marker (found by its
# pixels, pointing at a cell not fired at yet), in build/keelmate-mid-game.png.
#
#
# CAPTURE=own|screen|print forces Keelmate to copy the game window that one
# way only (KEELMATE_CAPTURE, a switch for tests), with no fallback. Under
# Wine "print" finds no game: its PrintWindow hands the caller's device
# context to the other process in a WM_PRINT, where it draws nothing.
#
#   GAMES=3 SEED=1 TIMEOUT=<seconds> CAPTURE=<way> e2e/play_games.sh [release.zip | Keelmate.exe] [simulator.exe]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/rig.sh"
source "$root/e2e/dialog_lines.sh"

games=${GAMES:-3}
seed=${SEED:-1}
timeout=${TIMEOUT:-$((120 + 150 * games))}
keelmate=${1:-$(ls "$build"/windows/package/Keelmate-*-win64.zip 2>/dev/null | tail -n 1)}
simulator=${2:-$build/windows/sim/win/keelmate_simulator.exe}
press_button="$build/windows/sim/win/keelmate_press_button.exe"
driver_exe="$build/windows/e2e/DialogDriver.exe"
screenshot="$build/keelmate-games.png"
marker_bitmap=$bitmaps/158.bmp
release=0
case "$keelmate" in *.zip) release=1 ;; esac

needed=("$keelmate" "$press_button")
[ $release = 1 ] && needed+=("$driver_exe") || needed+=("$simulator")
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

# The README's picture, out of the counted games: Keelmate restarted with
# "AlwaysHint" on and a fresh game of the simulator without disturbances (the
# advice is then a cell, never a game button); after some of its shots, with
# hits among them, auto-play is stopped, and watching shows the advice on every
# monitor tick: the marker blinks over the board display (one tick on, one
# off). Screenshots until one shows it exactly; it must point at a cell not
# fired at yet. Sets mid_game and marker_cell.
take_mid_game_picture() {
  local begun=$SECONDS picture="$run_dir/picture.jsonl" shots hits corner="" try
  driver close "$keelmate_title" >/dev/null 2>&1 || fail "Keelmate's dialog is gone"
  driver close "$game_title" >/dev/null 2>&1 || fail "the game's window is gone"
  for _ in $(seq 50); do kill -0 "$keelmate_pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$keelmate_pid" 2>/dev/null && fail "Keelmate did not close within 10 s"
  rig_wait_for "$log" '"event":"exit"' 20 "simulator exit"
  sed -i 's/^AlwaysHint:=0/AlwaysHint:=1/' "$release_dir/Quillfen.ini"
  grep -q '^AlwaysHint:=1' "$release_dir/Quillfen.ini" || fail "\"AlwaysHint\" could not be set in Quillfen.ini"
  rig_start_program "$simulator" --games 1 --seed "$((seed + 1))" --speed 1 --disturbances none --at 250,0 \
    --log "$(rig_windows_path "$picture")"
  rig_wait_for "$picture" '"event":"start"' 60 "simulator for the picture"
  rig_start_keelmate
  rig_game_to_front "$picture" 60
  rig_press_autoplay "$picture" 60 "$press_button"
  until shots=$(grep -c '"event":"shot"' "$picture" || true); hits=$(grep -c '"result":"\(hit\|sunk\)"' "$picture" || true)
        [ "$shots" -ge 12 ] && [ "$hits" -ge 3 ]; do
    [ $((SECONDS - begun)) -ge 90 ] && fail "no 12 shots with 3 hits for the picture within 90 s"
    sleep 0.2
  done
  # Stop; only watching shows the advice, so the marker shows that it stopped.
  wine "$press_button" "$keelmate_title" "$IDC_AUTOPLAY" >/dev/null 2>&1 || fail "Keelmate's AutoPlay button is gone"
  locate_dialog
  for try in $(seq 30); do
    convert "$(rig_screenshot "picture-$try")" -crop 1280x720+0+0 +repage "$run_dir/picture.png"
    convert "$run_dir/picture.png" -crop "212x177+$((dx + 8))+$((dy + 11))" +repage "$run_dir/display.png"
    corner=$(python3 "$root/e2e/find_bitmap.py" "$run_dir/display.png" "$marker_bitmap") && break
    sleep 0.2
  done
  [ -n "$corner" ] || fail "no advice marker on the board display within 30 screenshots"
  # The marker's point, 12 pixels right of and below its corner.
  set -- $corner
  marker_cell=$(display_cell $(($1 + 12)) $(($2 + 12)))
  [ "$marker_cell" -ge 0 ] || fail "the advice marker at ($1, $2) of the display lies off the board"
  grep '"event":"shot"' "$picture" | grep -q "\"cell\":$marker_cell," &&
    fail "the advice marker points at cell $marker_cell, fired at already"
  mid_game="$build/keelmate-mid-game.png"
  cp "$run_dir/picture.png" "$mid_game"
  echo "picture taken in $((SECONDS - begun)) s after $shots shots, $hits hits ($try screenshots)"
}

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
  # Both windows mid-game, the board partly played (the release's run takes
  # its picture after the games, with the advice marker).
  if [ $release = 0 ] && [ -z "$mid_game" ] && [ "$(grep -c '"event":"shot"' "$log" || true)" -ge 20 ]; then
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
  driver command "$keelmate_title" "$ID_HELP_INSTRUCTIONS" >/dev/null 2>&1 || fail "Keelmate's dialog is gone after the games"
  for _ in $(seq 100); do [ -s "$pages" ] && break; sleep 0.2; done
  [ -s "$pages" ] || fail "Help -> Instructions opened no page"
  opened=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.unquote(open(sys.argv[1]).readline().strip()))' "$pages")
  [ "$opened" = "file://$release_dir/Keelmate Help.html" ] ||
    [ "$opened" = "file://$WINEPREFIX/dosdevices/c:/${release_dir#"$WINEPREFIX/drive_c/"}/Keelmate Help.html" ] ||
    fail "Help -> Instructions opened $opened, not the unpacked help page"
  echo "help page opened: $opened"
  take_mid_game_picture
  echo "screenshot mid-game, the advice marker at cell $marker_cell: $mid_game"
fi
rig_ok=1
