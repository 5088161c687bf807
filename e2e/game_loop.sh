#!/usr/bin/env bash
# Keelmate.exe's game loop under Wine on a virtual display, with no game:
#   - while the bug-report window is open, watching pauses and status line 0
#     stays empty; once it is closed the line shows gold text ("Game Not Found");
#   - Show Hint changes nothing; Collapse makes the window 232 pixels shorter
#     and Expand gives them back; AutoPlay does not start without a game;
#   - after 20 s the monitor timer still ticks: a large window appearing
#     changes the line ("Searching for game area"), and its going changes it back;
#   - minimised with MinimizeToTray set, the window hides and its icon is in
#     Wine's system tray; a double click on the icon restores the window and
#     removes the icon; the icon's menu (right click) offers Exit, which ends
#     the program with status 0.
# Usage: game_loop.sh <Keelmate.exe> <TestWindow.exe> [folder for the screenshots]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/rig.sh"
source "$root/e2e/dialog.sh"
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
test_window=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
shots=${3:-$(mktemp -d)}
mkdir -p "$shots"

# Shows a window of <class> titled <title> for <ms> milliseconds; stopped
# with everything else.
open_window() { # <class> <title> <ms>
  wine "$test_window" "$1" "$2" "$3" >/dev/null 2>&1 &
  e2e_programs+=($!)
  rig_wait_window "$2" >/dev/null || fail "the window \"$2\" did not appear"
}

# Waits up to <seconds> until no window has that exact title.
window_gone() { # <title> <seconds>
  local _
  for _ in $(seq $(( $2 * 10 ))); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

is_mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

line_region() { echo "143x17+$((cx + 9))+$((cy + 307))"; }
# Gold pixels in status line 0 of the last screenshot.
line_gold() { rig_count_near "$shot" "$(line_region)" EECD7C 24; }
# Status line 0 of the last screenshot into <file>.
save_line() { convert "$shot" -crop "$(line_region)" +repage "$1"; }
# Status line 0 of the last screenshot is pixel for pixel <file>.
line_is() { # <file>
  local now=$shots/line-now.png
  save_line "$now"
  [ "$(compare -metric AE "$now" "$1" null: 2>&1 || true)" = 0 ]
}

# Clicks the middle of a 100 x 34 button whose client corner is (x, y).
click_button() { # <x> <y>
  rig_geometry "$win"
  xdotool mousemove $((rig_x + cx + $1 + 50)) $((rig_y + cy + $2 + 17)) click 1
}

echo "game loop with no game at 96 dots per inch"
rig_begin game-loop
rig_prefix_settings 96 wine
app=$run_dir/app
mkdir -p "$app"
cp "$exe" "$app/Keelmate.exe"
printf '[GENERAL]\r\nMinimizeToTray:=1\r\n' >"$app/Quillfen.ini"
xdotool mousemove 1200 1000

open_window libBRDlg "$bug_report_title" 6000
rig_start_program "$app/Keelmate.exe"
started=$(date +%s)
win=$(rig_wait_window "$keelmate_title") || fail "no window titled \"$keelmate_title\""
wait_painted loop-paused || fail "the skin never appeared (see $shot)"
sleep 1.5
take_shot loop-paused
rig_geometry "$win"
width=$rig_w height=$rig_h
check "status line empty while the bug-report window is open" test "$(line_gold)" -eq 0
window_gone "$bug_report_title" 15 || fail "the bug-report window did not close"
sleep 1.2
take_shot game-not-found
not_found=$shots/line-game-not-found.png
save_line "$not_found"
check "status line shows gold text once it is closed ($(line_gold) pixels)" test "$(line_gold)" -ge 30

echo "buttons"
click_button 11 233
sleep 0.8
take_shot after-show-hint
check "Show Hint without a game: same size, same line" eval \
  'test "${rig_w}x${rig_h}" = "${width}x${height}" && line_is "$not_found"'
click_button 116 268
sleep 0.8
take_shot collapsed
check "Collapse: 232 pixels shorter (${rig_w} x ${rig_h})" test "${rig_w}x${rig_h}" = "${width}x$((height - 232))"
click_button 116 $((268 - 232))
sleep 0.8
take_shot expanded
check "Expand: the height back (${rig_w} x ${rig_h})" test "${rig_w}x${rig_h}" = "${width}x${height}"
click_button 116 233
sleep 1.2
take_shot after-autoplay
check "AutoPlay without a game: the line still reads as before" line_is "$not_found"
rig_geometry "$win"
xdotool mousemove $((rig_x + cx + 114)) $((rig_y + cy + 300)); sleep 0.1
xdotool mousemove $((rig_x + cx + 113)) $((rig_y + cy + 300)); sleep 0.5
take_shot autoplay-left
check "AutoPlay keeps its normal face once the pointer leaves" button_shows 116 233 150

echo "the monitor timer after 20 s"
while [ $(( $(date +%s) - started )) -lt 20 ]; do sleep 0.5; done
open_window KeelmateTestPage "Harbour page" 3000
sleep 1.2
take_shot watching-a-window
check "a large window changes the line ($(line_gold) gold pixels)" eval \
  '! line_is "$not_found" && test "$(line_gold)" -ge 30'
window_gone "Harbour page" 10 || fail "the page window did not close"
sleep 1.2
take_shot window-gone
check "its going gives \"Game Not Found\" again" line_is "$not_found"

echo "tray"
tray_window() { xdotool search --name '^Wine System Tray$' 2>/dev/null | head -1 || true; }
# Waits up to 3 s until the window is (<want> = 1) or is not (0) on screen.
wait_mapped() { # <window> <want>
  local _
  for _ in $(seq 30); do
    if is_mapped "$1"; then [ "$2" = 1 ] && return 0; else [ "$2" = 0 ] && return 0; fi
    sleep 0.1
  done
  return 1
}
minimise() { # the caption's minimise box, left of the maximise and close boxes
  rig_geometry "$win"
  xdotool mousemove $((rig_x + rig_w - 42)) $((rig_y + 10)) click 1
  wait_mapped "$win" 0
}
check "minimised: the window is hidden" minimise
# Wine shows its tray window once an icon is added, moments after the hiding.
tray=""
for _ in $(seq 30); do
  tray=$(tray_window)
  [ -n "$tray" ] && is_mapped "$tray" && break
  sleep 0.1
done
check "the icon is in Wine's system tray" eval 'test -n "$tray" && is_mapped "$tray"'
[ -n "$tray" ] && { rig_shot "$tray" "$shots/tray.png"; } || true
if [ -n "$tray" ]; then
  rig_geometry "$tray"
  xdotool mousemove $((rig_x + 12)) $((rig_y + 31)) click --repeat 2 --delay 80 1
  check "a double click on the icon restores the window" wait_mapped "$win" 1
  check "and removes the icon" wait_mapped "$tray" 0
  sleep 0.5
  take_shot restored
  check "restored at its size, the line still drawn" eval \
    'test "${rig_w}x${rig_h}" = "${width}x${height}" && line_is "$not_found"'

  check "minimised again" minimise
  rig_geometry "$tray"
  xdotool mousemove $((rig_x + 12)) $((rig_y + 31)) click 3
  sleep 1
  import -window root -crop 300x200+0+0 +repage "$shots/tray-menu.png"
  xdotool key Up; sleep 0.2
  xdotool key Return
  check "Exit from the icon's menu ends the program" rig_wait_exit 5
  check "exit status 0" test "${rig_exit_status:-none}" = 0
fi
[ -z "${rig_program_pid:-}" ] || { kill "$rig_program_pid" 2>/dev/null || true; rig_wait_exit 10 || true; }

rig_stop_programs
check "no Wine process left" none_left 'wine'
rig_prefix_settings 96 manager # the prefix as the other checks find it
echo "screenshots in $shots"
[ $failures -eq 0 ] || fail "$failures check(s) failed"
rig_ok=1
echo "game loop checks passed"
