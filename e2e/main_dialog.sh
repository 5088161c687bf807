#!/usr/bin/env bash
# Keelmate.exe under Wine on a virtual display, judged by its pixels:
#   - at 96 dots per inch the client area is the skin, 1:1; the board display
#     continues it; each button shows its normal face; the counter lines are gold;
#   - the pointer over a button gives its hover face, and leaving takes it away;
#     moving straight onto the neighbour hands the hover face over to it;
#   - the left button held on a button gives its pressed face, dragged out
#     the normal face, dragged back in the pressed face again; a drag that
#     starts outside the buttons gives no hover face; released over a
#     clicked button, its hover face is back;
#   - collapsed, the client area shows the skin's rows 232 to 327 with the
#     status line, Show Hint its disabled face and Collapse its Expand face;
#     expanded again, the whole skin and the Collapse face are back;
#   - closed from the system menu, the program ends with status 0 within three
#     seconds (Wine itself takes about two to take down a top-level window: a
#     plain window of e2e/TestWindow.exe closed by its own timer goes from the
#     screen two seconds late, and the process ends moments after it);
#   - at 120 and 144 dots per inch the window is at least 233 x 387 and
#     233 x 396 pixels and shows the whole skin, its status strip included.
# Usage: main_dialog.sh <Keelmate.exe> [folder for the screenshots]
# KEELMATE_CLOSE_LIMIT: seconds the program may take to end (default 3).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/rig.sh"
source "$root/e2e/dialog.sh"
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"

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
rig_begin main-dialog
rig_prefix_settings 96 wine
xdotool mousemove 1200 1000
rig_start_program "$exe"
win=$(rig_wait_window "$keelmate_title") || fail "no window titled \"$keelmate_title\""
wait_painted main-dialog-96 || fail "the skin never appeared (see $shot)"
echo "  window ${rig_w} x ${rig_h}, client at ($cx, $cy)"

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

# Pointer moves in client pixels; two steps, since a button sees the
# pointer only once it moves over it.
point_at() { # <x> <y>
  xdotool mousemove $((rig_x + cx + $1 - 1)) $((rig_y + cy + $2)); sleep 0.1
  xdotool mousemove $((rig_x + cx + $1)) $((rig_y + cy + $2)); sleep 0.4
}
click_at() { point_at "$1" "$2"; xdotool click 1; sleep 0.4; }
away() { xdotool mousemove 1200 1000; sleep 0.4; }

echo "hand-off, pressed and dragged"
point_at 61 250
point_at 61 285
take_shot hand-off
check "moving straight to Play Hint ends Show Hint's hover" button_shows 11 233 147
check "and starts Play Hint's" button_shows 11 268 145
xdotool mousedown 1; sleep 0.4
take_shot pressed
check "Play Hint pressed face while held" button_shows 11 268 146
point_at 60 320
take_shot pressed-dragged-out
check "held and dragged out: Play Hint normal face" button_shows 11 268 144
point_at 61 285
take_shot pressed-dragged-back
check "dragged back into the held button: pressed face" button_shows 11 268 146
point_at 5 320
xdotool mouseup 1; sleep 0.3
point_at 5 300
xdotool mousedown 1; sleep 0.2
point_at 61 250
take_shot dragged-in
check "dragged in from outside: Show Hint keeps its normal face" button_shows 11 233 147
point_at 5 300
xdotool mouseup 1; sleep 0.2
away

echo "collapsed"
click_at 166 285
away
take_shot collapsed
check "collapsed: skin rows 232 to 327 at the top" eval '
  for p in "0 0" "2 2" "113 0" "113 30" "5 68" "160 70" "200 94" "226 95"; do
    set -- $p; same_as_bitmap $1 $2 156 $1 $(($2 + 232)) || exit 1
  done'
check "collapsed: Show Hint disabled face" button_shows 11 1 163
check "collapsed: Play Hint normal face" button_shows 11 36 144
check "collapsed: AutoPlay normal face" button_shows 116 1 150
check "collapsed: Expand face" button_shows 116 36 141
check "collapsed: gold status line" test "$(rig_count_near "$shot" 143x17+$((cx + 9))+$((cy + 75)) EECD7C 24)" -ge 8
click_at 166 53
away
take_shot expanded-again
check "expanded again: the skin down to its status strip" eval '
  for p in "0 0" "224 100" "5 300" "226 327"; do set -- $p; same_as_bitmap $1 $2 156 $1 $2 || exit 1; done'
check "expanded again: Collapse face" button_shows 116 268 138
check "expanded again: Show Hint enabled" button_shows 11 233 147

echo "clicked"
# AutoPlay without a game does not start: the button stays AutoPlay, and
# released over it, shows its hover face again (leaving it after a click is
# checked by the game loop's checks).
click_at 166 250
take_shot clicked
check "released over the button: hover face again" button_shows 116 233 151
point_at 113 300

echo "closing"
close_from_system_menu
close_ms_start=$(date +%s%N)
close_limit=${KEELMATE_CLOSE_LIMIT:-3}
check "ends within $close_limit s" rig_wait_exit "$close_limit"
[ -z "${rig_program_pid:-}" ] || rig_wait_exit 10 || true
echo "  ended after $(( ($(date +%s%N) - close_ms_start) / 1000000 )) ms"
check "exit status 0" test "${rig_exit_status:-none}" = 0
check "no Keelmate process left" none_left 'Keelmate\.exe'

# Above 96 dots per inch the window is at least the size of the table; it
# grows where the system's caption, menu bar (on two lines at 144 in that
# width) and frame leave the client area short of the skin, so the whole
# skin shows down to the status strip at its bottom.
for dpi_size in "120 233 387" "144 233 396"; do
  set -- $dpi_size
  echo "window at $1 dots per inch"
  rig_prefix_settings "$1" wine
  rig_start_program "$exe"
  win=$(rig_wait_window "$keelmate_title") || fail "no window at $1 dots per inch"
  wait_painted main-dialog-$1 || fail "the skin never appeared at $1 dots per inch (see $shot)"
  echo "  window ${rig_w} x ${rig_h}, client at ($cx, $cy)"
  check "outer size at least $2 x $3 (got ${rig_w} x ${rig_h})" test "$rig_w" -ge "$2" -a "$rig_h" -ge "$3"
  check "whole skin down to the status strip" eval '
    for p in "0 0" "224 100" "3 186" "5 300" "150 315" "200 326" "226 327" "3 324" "113 306"; do
      set -- $p; same_as_bitmap $1 $2 156 $1 $2 || exit 1
    done'
  check "the client area ends at most a menu line below the skin" test $((rig_h - cy - 328)) -le 40
  rig_stop_programs
done
rig_prefix_settings 96 manager # the prefix as the other checks find it

rig_stop_programs
check "no Wine process left" none_left 'wine'
echo "screenshots in $shots"
[ $failures -eq 0 ] || fail "$failures check(s) failed"
rig_ok=1
echo "main dialog checks passed"
