#!/usr/bin/env bash
# Keelmate.exe under Wine on a virtual display, judged by its pixels:
#   - at 96 dots per inch the client area is the skin, 1:1; the board display
#     continues it; each button shows its normal face; the counter lines are gold;
#   - the pointer over a button gives its hover face, and leaving takes it away;
#   - closed from the system menu, the program ends with status 0 within three
#     seconds (Wine itself takes about two to take down a top-level window: a
#     plain window of e2e/TestWindow.exe closed by its own timer goes from the
#     screen two seconds late, and the process ends moments after it);
#   - at 120 and 144 dots per inch the window is at least 233 x 387 and
#     233 x 396 pixels and shows the whole skin, its status strip included.
# Usage: main_dialog.sh <Keelmate.exe> [folder for the screenshots]
# KEELMATE_CLOSE_LIMIT: seconds the program may take to end (default 3).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/rig.sh"
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"

source "$here/dialog.sh"

# Opens the system menu from the caption's icon, walks up from the bottom
# (Wine adds "About Wine" under Close) and chooses Close.
close_from_system_menu() {
  rig_geometry "$win"
  xdotool mousemove $((rig_x + 9)) $((rig_y + 10)) click 1
  sleep 0.8
  xdotool key Up; sleep 0.2
  xdotool key Up; sleep 0.3
  take_shot system-menu
  xdotool key Return
}

echo "main dialog at 96 dots per inch"
rig_start
rig_set_dpi 96
xdotool mousemove 1200 1000
rig_launch "$exe"
win=$(rig_find_window "$title") || rig_fail "no window titled \"$title\""
wait_painted main-dialog-96 || rig_fail "the skin never appeared (see $shot)"
rig_note "window ${rig_w} x ${rig_h}, client at ($cx, $cy)"

check "skin at its frame, panels, tabs and status strip" eval '
  for p in "0 0" "2 2" "50 3" "100 5" "224 100" "5 300" "113 230" "111 195" "150 315" "200 326" "226 327" "3 186" "220 226"; do
    set -- $p; same_as_bitmap $1 $2 156 $1 $2 || exit 1
  done'
check "board display continues the skin" eval '
  for p in "10 13" "100 100" "60 150" "218 186" "9 187"; do
    set -- $p; same_as_bitmap $1 $2 156 $1 $2 || exit 1
  done'
check "Show Hint normal face" button_shows 11 233 147
check "Play Hint normal face" button_shows 11 268 144
check "AutoPlay normal face" button_shows 116 233 150
check "Collapse normal face" button_shows 116 268 138
check "gold \"Games: 0\"" test "$(rig_count_near "$shot" 102x13+$((cx + 9))+$((cy + 190)) EECD7C 24)" -ge 8
check "gold \"Tokens: 0\"" test "$(rig_count_near "$shot" 213x15+$((cx + 9))+$((cy + 206)) EECD7C 24)" -ge 8

echo "hover"
xdotool mousemove $((rig_x + cx + 61)) $((rig_y + cy + 250)); sleep 0.1
xdotool mousemove $((rig_x + cx + 62)) $((rig_y + cy + 251)); sleep 0.5
take_shot hover-show-hint
check "Show Hint hover face under the pointer" button_shows 11 233 148
check "AutoPlay keeps its normal face" button_shows 116 233 150
xdotool mousemove $((rig_x + cx + 113)) $((rig_y + cy + 300)); sleep 0.1
xdotool mousemove $((rig_x + cx + 114)) $((rig_y + cy + 300)); sleep 0.5
take_shot hover-left
check "Show Hint back to normal once left" button_shows 11 233 147

echo "closing"
close_from_system_menu
close_ms_start=$(date +%s%N)
close_limit=${KEELMATE_CLOSE_LIMIT:-3}
check "ends within $close_limit s" rig_wait_exit "$close_limit"
[ -z "${rig_program_pid:-}" ] || rig_wait_exit 10 || true
rig_note "ended after $(( ($(date +%s%N) - close_ms_start) / 1000000 )) ms"
check "exit status 0" test "${rig_exit_status:-none}" = 0
check "no Keelmate process left" none_left 'Keelmate\.exe'

# Above 96 dots per inch the window is at least the size of the table; it
# grows where the system's caption, menu bar (on two lines at 144 in that
# width) and frame leave the client area short of the skin, so the whole
# skin shows down to the status strip at its bottom.
for dpi_size in "120 233 387" "144 233 396"; do
  set -- $dpi_size
  echo "window at $1 dots per inch"
  rig_set_dpi "$1"
  rig_launch "$exe"
  win=$(rig_find_window "$title") || rig_fail "no window at $1 dots per inch"
  wait_painted main-dialog-$1 || rig_fail "the skin never appeared at $1 dots per inch (see $shot)"
  rig_note "window ${rig_w} x ${rig_h}, client at ($cx, $cy)"
  check "outer size at least $2 x $3 (got ${rig_w} x ${rig_h})" test "$rig_w" -ge "$2" -a "$rig_h" -ge "$3"
  check "whole skin down to the status strip" eval '
    for p in "0 0" "224 100" "3 186" "5 300" "150 315" "200 326" "226 327" "3 324" "113 306"; do
      set -- $p; same_as_bitmap $1 $2 156 $1 $2 || exit 1
    done'
  check "the client area ends at most a menu line below the skin" test $((rig_h - cy - 328)) -le 40
  stop_program
done
rig_set_dpi 96

rig_stop
check "no Wine process left" none_left 'wine'
echo "screenshots in $shots"
[ $failures -eq 0 ] || rig_fail "$failures check(s) failed"
echo "main dialog checks passed"
