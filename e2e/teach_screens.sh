#!/usr/bin/env bash
# Under Wine, template packs in the running program: a broken picture in the
# "templates" folder is listed by id in one message at start-up; a good one
# is counted in the about box; "Teach screens..." says so when no game window
# is held, and with the game simulator held shows the frozen game window,
# takes a click on it and draws the outlines of the chosen kind. Leaves a
# screenshot of the dialog in the build folder.
#
#   e2e/teach_screens.sh [Keelmate.exe] [simulator.exe]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/rig.sh"

keelmate=${1:-$build/windows/ui/Keelmate.exe}
simulator=${2:-$build/windows/sim/win/keelmate_simulator.exe}
screenshot="$build/teach-screens.png"

rig_begin teach
app=$run_dir/keelmate
mkdir -p "$app/templates"
cp "$keelmate" "$app/"
cp "$(dirname "$keelmate")"/*.dll "$app/" 2>/dev/null || true
printf '%s\r\n' "[GENERAL]" "MinimizeToTray:=0" "AlwaysOnTop:=0" "[SOUND]" "PlaySoundOnStart2:=0" >"$app/Quillfen.ini"
start() { (cd "$app" && wine "$(basename "$keelmate")" >/dev/null 2>&1) & e2e_programs+=($!); }
stop() {
  driver command "$keelmate_title" "$ID_APP_EXIT_COMMAND" || true
  driver_gone "$keelmate_title" || true
}

echo "-- a broken pack: one message naming the pictures"
echo "not a picture" >"$app/templates/994.bmp"
convert -size 5x5 xc:red BMP3:"$app/templates/204.bmp"
start
driver wait "$message_title" "#32770" || fail "no message"
message=$(driver text "$message_title" "$MESSAGE_TEXT" | tr -d '\r')
case "$message" in *994.bmp*204.bmp*|*204.bmp*994.bmp*) ;; *) fail "message does not list both: $message" ;; esac
driver command "$message_title" "$IDOK"
driver wait "$keelmate_title" || fail "the program did not go on after the message"
stop

echo "-- a good pack: counted in the about box"
rm "$app/templates/"*
cp "$root/resources/bitmaps/994.bmp" "$root/resources/bitmaps/204.bmp" "$app/templates/"
start
driver wait "$keelmate_title" || fail "no main window"
driver exists "$message_title" "#32770" && fail "a message for a good pack"
driver command "$keelmate_title" "$ID_HELP_ABOUT"
driver wait "$about_title" || fail "about box did not open"
status=$(driver text "$about_title" "$IDC_PACK_STATUS" | tr -d '\r')
[ "$status" = "Template pack: 2 pictures and 0 colours replaced" ] || fail "about box shows: $status"
driver command "$about_title" "$IDOK"

echo "-- teach screens without a game window"
driver command "$keelmate_title" "$ID_OPTIONS_TEACH_SCREENS"
driver wait "$teach_title" || fail "teach dialog did not open"
hint=$(driver text "$teach_title" "$IDC_TEACH_HINT" | tr -d '\r')
case "$hint" in "No game window is held"*) ;; *) fail "hint without a game: $hint" ;; esac
driver command "$teach_title" "$IDCANCEL"
stop

echo "-- teach screens with the game held"
rig_start_program "$simulator" --games 1 --seed 1 --speed 1 --at 250,0 --log "$(rig_windows_path "$run_dir/events.jsonl")"
rig_wait_for "$run_dir/events.jsonl" '"name":"lobby"' 60 "simulator"
start
driver wait "$keelmate_title" || fail "no main window"
# The reader takes the game window in front: the user clicks the game's tab.
for _ in $(seq 10); do
  sleep 2
  xdotool mousemove 700 30 click 1
  driver command "$keelmate_title" "$ID_OPTIONS_TEACH_SCREENS"
  driver wait "$teach_title" || fail "teach dialog did not open"
  hint=$(driver text "$teach_title" "$IDC_TEACH_HINT" | tr -d '\r')
  case "$hint" in "No game window"*) driver command "$teach_title" "$IDCANCEL"; sleep 1 ;; *) break ;; esac
done
case "$hint" in "Pick the screen kind"*) ;; *) fail "the game window was not held: $hint" ;; esac
driver select "$teach_title" "$IDC_TEACH_KIND" 0
teach_window=$(rig_wait_window "$teach_title" 1) || fail "the teach dialog is not on the display"
eval "$(xdotool getwindowgeometry --shell "$teach_window")"
xdotool mousemove $((X + 200)) $((Y + 250)) click 1
sleep 0.5
hint=$(driver text "$teach_title" "$IDC_TEACH_HINT" | tr -d '\r')
case "$hint" in *"now at"*) ;; *) fail "the click was not taken: $hint" ;; esac
shot=$(rig_screenshot teach)
convert "$shot" -crop "$((WIDTH + 16))x$((HEIGHT + 40))+$((X - 8))+$((Y - 32))" +repage "$screenshot"
echo "screenshot: $screenshot"
driver command "$teach_title" "$IDCANCEL"
stop
rig_ok=1
echo "template packs and teach screens: all checks passed"
