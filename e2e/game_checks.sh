#!/usr/bin/env bash
# Keelmate.exe against the game simulator under Wine, one Wine server and one
# virtual display for all of these checks, driven as a user drives it:
#   - the zoom reset and the page-size correction happen once each and the
#     game is clicked afterwards (from the simulator's log);
#   - while playing, the AutoPlay button shows its Stop face and the two hint
#     buttons their disabled faces;
#   - hold-to-stop: the left button held for more than 3 s on the browser's
#     tab strip, away from the AutoPlay button, ends auto-play: no more
#     clicks, and the AutoPlay button shows its normal face again;
#   - Show Hint on the board: the display's arrow points at the cell that the
#     Play Hint that follows fires at;
#   - after a game, the dialog's counter lines equal, pixel for pixel, the
#     same texts rendered by Wine in the dialog's font over the dialog's skin
#     (figures from the log);
#   - the simulator closed mid-game: status line 0 reads "Game Not Found",
#     Keelmate still runs, and it plays again once a new simulator starts.
# Screenshots and logs of a failed run stay under build/e2e/.
#
#   SEED=1 e2e/game_checks.sh [build folder of the Windows programs]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/rig.sh"
source "$root/e2e/dialog_lines.sh"

windows=${1:-$build/windows}
keelmate=$windows/ui/Keelmate.exe
simulator=$windows/sim/win/keelmate_simulator.exe
press_button=$windows/sim/win/keelmate_press_button.exe
text_sample=$windows/e2e/TextSample.exe
driver_exe=$windows/e2e/DialogDriver.exe
seed=${SEED:-1}
for program in "$keelmate" "$simulator" "$press_button" "$text_sample" "$driver_exe"; do
  [ -f "$program" ] || { echo "e2e: missing $program (build the Windows programs first)" >&2; exit 1; }
done

rig_begin checks
log=$run_dir/events.jsonl

count() { grep -c "$2" "$1" || true; } # <file> <pattern>

start_simulator() { # <log> <games>
  rig_start_program "$simulator" --games "$2" --seed "$seed" --speed 1 --zoomed --wrong-size --at 250,0 \
    --log "$(rig_windows_path "$1")"
  simulator_pid=$rig_program_pid
  rig_wait_for "$1" '"name":"lobby"' 60 "simulator"
}

echo "checks: one simulator, Keelmate plays"
start_simulator "$log" 2
rig_keelmate_folder "$keelmate"
rig_start_keelmate
rig_game_to_front "$log" 90
rig_press_autoplay "$log" 120 "$press_button"
locate_dialog
until [ "$(count "$log" '"event":"shot"')" -ge 6 ]; do sleep 0.5; done

echo "checks: the buttons while playing"
# The 100 x 34 button at client (x, y) shows exactly face <id>.
button_face_is() { # <x> <y> <id>
  dialog_crop "100x34+$1+$2" "$run_dir/button-$3.png"
  [ "$(compare -metric AE "$run_dir/button-$3.png" "$bitmaps/$3.bmp" null: 2>&1 || true)" = 0 ]
}
button_face_is 116 233 153 || fail "the AutoPlay button does not show its Stop face while playing"
button_face_is 11 233 163 || fail "Show Hint does not show its disabled face while playing"
button_face_is 11 268 162 || fail "Play Hint does not show its disabled face while playing"
echo "ok: Stop, and the hint buttons disabled, while playing"

echo "checks: hold-to-stop"
# A hold that begins just as Keelmate clicks loses its press to the click's
# own button release (the system's button state is one for both), and the
# cursor is moved away: the user holds again, as the check does, twice at most.
stopped=0
for hold in 1 2 3; do
  xdotool mousemove 700 30 mousedown 1
  sleep 3.6
  xdotool mouseup 1
  sleep 2
  clicks=$(count "$log" '"event":"click"')
  sleep 5
  [ "$(count "$log" '"event":"click"')" = "$clicks" ] && { stopped=1; break; }
  echo "  auto-play went on after hold $hold"
done
[ $stopped = 1 ] || fail "auto-play went on after the button was held for 3.6 s three times"
dialog_crop "100x34+116+233" "$run_dir/autoplay-button.png"
[ "$(compare -metric AE "$run_dir/autoplay-button.png" "$bitmaps/150.bmp" null: 2>&1 || true)" = 0 ] ||
  fail "the AutoPlay button does not show its AutoPlay face after the hold"
echo "ok: a 3.6 s hold on the tab strip stopped auto-play"

hint_round() {
  dialog_crop "212x177+8+11" "$run_dir/display-before.png"
  xdotool mousemove $((dx + 61)) $((dy + 250)) click 1 mousemove 1000 900
  point=""
  local i box
  for i in $(seq 60); do
    # The window alone is grabbed faster than the screen: the marker shows
    # for one monitor period only.
    import -window "$keelmate_window" -crop "212x177+$((dx - rig_x + 8))+$((dy - rig_y + 11))" +repage \
      "$run_dir/display-$i.png"
    # The marker: what differs from the display before the hint.
    box=$(convert "$run_dir/display-before.png" "$run_dir/display-$i.png" -compose difference -composite \
          -threshold 15% -format '%@' info: 2>/dev/null || true)
    if [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -ge 9 ] &&
       [ "${BASH_REMATCH[1]}" -le 23 ] && [ "${BASH_REMATCH[2]}" -ge 9 ] && [ "${BASH_REMATCH[2]}" -le 23 ]; then
      # The arrow's tip column is its middle, one left of the point; its top 12 above.
      point="$(( BASH_REMATCH[3] + BASH_REMATCH[1] / 2 + 1 )) $(( BASH_REMATCH[4] + 12 ))"
      break
    fi
  done
  # None while the opponent fires (no advice then), nor when the advice is a
  # button (a weapon offered): Play Hint plays that, and the check is made
  # again once its request has ended (3 s at most when there is nothing to play).
  if [ -z "$point" ]; then
    echo "  no marker after Show Hint; again"
    xdotool mousemove $((dx + 61)) $((dy + 285)) click 1 mousemove 1000 900
    sleep 4
    return 2
  fi
  hinted=$(display_cell $point)
  clicks=$(count "$log" '"event":"click"')
  xdotool mousemove $((dx + 61)) $((dy + 285)) click 1 mousemove 1000 900
  deadline=$((SECONDS + 20))
  until [ "$(count "$log" '"event":"click"')" -gt "$clicks" ]; do
    [ $SECONDS -ge $deadline ] && fail "Play Hint clicked nothing"
    sleep 0.2
  done
  click=$(grep '"event":"click"' "$log" | sed -n "$((clicks + 1))p")
  # A button over the board (shown now and then) is the engine's first action:
  # Play Hint presses it, and the marker check is made again on the board.
  case "$click" in *'"hit":"cell"'*) ;; *) echo "  Play Hint pressed a game button; again"; return 2 ;; esac
  played=$(echo "$click" | grep -o '"cell":[0-9]*' | cut -d: -f2)
  [ "$hinted" = "$played" ] || fail "the marker at ($point) shows cell $hinted; Play Hint fired at cell $played"
}

echo "checks: Show Hint then Play Hint"
for round in 1 2 3 4 5; do
  status=0; hint_round || status=$?
  [ $status -eq 0 ] && break
  [ $status -eq 2 ] && [ $round -lt 5 ] || fail "no round of Show Hint and Play Hint on a board cell in five"
  sleep 1
done
echo "ok: the marker at ($point) points at cell $played, where Play Hint fired"

echo "checks: the counters after a game"
rig_press_autoplay "$log" 60 "$press_button"
rig_wait_for "$log" '"event":"game_start","game":2' 240 "second game"
log_counters "$log"
line_shows 9 190 102 13 "Games: $games" games || fail "the games counter does not show $games"
line_shows 112 190 110 13 "HiScore: $hiscore" hiscore || fail "the high score does not show $hiscore"
line_shows 9 206 213 15 "Tokens: $tokens" tokens || fail "the tokens counter does not show $tokens"
echo "ok: the counters read Games: $games, HiScore: $hiscore, Tokens: $tokens as the log says"

echo "checks: the simulator closed mid-game"
shots=$(count "$log" '"event":"shot"')
until [ "$(count "$log" '"event":"shot"')" -ge $((shots + 3)) ]; do sleep 0.3; done
# Closed as a user closes the browser: its window's close box (WM_CLOSE).
driver close "$game_title" >/dev/null 2>&1 || fail "the game's window was not found"
rig_wait_for "$log" '"event":"exit"' 20 "simulator exit"
deadline=$((SECONDS + 30))
until line_shows 9 307 143 17 "Game Not Found" status 2>/dev/null; do
  [ $SECONDS -ge $deadline ] && fail "status line 0 does not read \"Game Not Found\" 30 s after the game closed"
  sleep 1
done
kill -0 "$keelmate_pid" 2>/dev/null || fail "Keelmate ended when the game closed"
log2=$run_dir/events-2.jsonl
start_simulator "$log2" 1
rig_game_to_front "$log2" 90
rig_press_autoplay "$log2" 120 "$press_button"
until [ "$(count "$log2" '"event":"shot"')" -ge 3 ]; do
  kill -0 "$keelmate_pid" 2>/dev/null || fail "Keelmate ended"
  sleep 0.5
done
echo "ok: \"Game Not Found\" after the game closed; Keelmate plays the new game"

python3 "$root/e2e/summarize_log.py" --check-corrections "$log" "$log2" || fail "the zoom or the page size was not corrected once"
rig_ok=1
echo "e2e: game checks passed"
