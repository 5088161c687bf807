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
press_button="$(dirname "$simulator")/keelmate_press_button.exe"
dialog_title="Keelmate 1.2 - Vantor version"
autoplay_button=1003
screenshot="$build/keelmate-games.png"

for program in "$keelmate" "$simulator" "$press_button"; do
  [ -f "$program" ] || { echo "e2e: missing $program (build the Windows programs first)" >&2; exit 1; }
done

rig_begin play
log="$run_dir/events.jsonl"

# Keelmate from a folder of its own, so the settings file beside it is ours.
mkdir -p "$run_dir/keelmate"
cp "$keelmate" "$run_dir/keelmate/"
cp "$(dirname "$keelmate")"/*.dll "$run_dir/keelmate/" 2>/dev/null || true
printf '%s\r\n' "[SPEED]" "PlaySpeed:=1" "[GENERAL]" "AlwaysHint:=0" "MinimizeToTray:=0" "AlwaysOnTop:=1" \
  "[AUTO-PLAY]" "AlwaysPlayAgain:=1" "PlayTime:=6" "[SOUND]" "PlaySoundOnStart2:=0" "SoundFile:=Quillfen.wav" \
  >"$run_dir/keelmate/Quillfen.ini"

started=$SECONDS
rig_start_program "$simulator" --games "$games" --seed "$seed" --speed 1 --zoomed --wrong-size --at 250,0 \
  --log "$(rig_windows_path "$log")"
rig_wait_for "$log" '"name":"lobby"' 60 "simulator"
rig_start_program "$run_dir/keelmate/$(basename "$keelmate")"

# Keelmate's dialog opens left of the simulator's window, never over the game
# (a covered board is not read). Then the user's click into the browser's tab
# strip brings the game to the front, as a user starts.
for _ in $(seq 100); do
  keelmate_window=$(xdotool search --name "^$dialog_title\$" 2>/dev/null | head -n 1 || true)
  [ -n "$keelmate_window" ] && break
  sleep 0.2
done
[ -n "$keelmate_window" ] || fail "Keelmate's window did not appear"
sleep 2
xdotool mousemove 700 30 click 1

# Keelmate resets the zoom and corrects the page size of the game in front;
# the user waits for that before pressing AutoPlay (pressing brings Keelmate's
# dialog to the front). A lost click on the tab strip is repeated.
until grep -q '"fits":true' "$log"; do
  [ $((SECONDS - started)) -ge 90 ] && fail "Keelmate did not reset the zoom and the page size within 90 s"
  for _ in $(seq 20); do grep -q '"fits":true' "$log" && break; sleep 0.5; done
  grep -q '"fits":true' "$log" || xdotool mousemove 700 30 click 1
done
echo "zoom reset and page size corrected after $((SECONDS - started)) s"

# AutoPlay: a press before Keelmate has found the game area is ignored, so
# press again while the game has seen no click for 15 s after a press.
until grep -q '"event":"click"' "$log"; do
  [ $((SECONDS - started)) -ge 120 ] && fail "Keelmate did not start playing within 120 s"
  if wine "$press_button" "$dialog_title" $autoplay_button >/dev/null 2>&1; then
    for _ in $(seq 30); do
      grep -q '"event":"click"' "$log" && break
      sleep 0.5
    done
  else
    sleep 2
  fi
done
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

python3 "$root/e2e/summarize_log.py" --check "$games" "$log" || fail "the games were not played cleanly"
rig_ok=1
