# The rig of the end-to-end checks: Windows programs under Wine on an X
# display, started in the background, judged by their windows, their pixels
# and the simulator's log, and all of it stopped on exit, failure included.
# Source it first; call rig_begin once.
#
#   KEELMATE_OWN_DISPLAY=1  use the display in DISPLAY (the user's, or the one
#                           the test command started) instead of a virtual one
#   KEELMATE_KEEP_RUNS=1    keep each run's folder (log, screenshots) on success
#   RIG_PREFIX              a Wine prefix of the run's own instead of the build's

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

# The program's command, control and dialog ids, read from its resource
# headers: $IDC_AUTOPLAY, $ID_HELP_ABOUT, $IDC_PLAY_SPEED, ...
eval "$(sed -n 's/^#define \(ID[A-Z]*_[A-Z0-9_]*\) \([0-9][0-9]*\)$/\1=\2/p' \
  "$root/resources/ResourceIds.h" "$root/resources/DialogIds.h")"
IDOK=1 IDCANCEL=2 # the system's button ids
MESSAGE_TEXT=0xFFFF # the text of a message box (its static has no id)

# The windows' titles.
keelmate_title="Keelmate 1.2 - Vantor version"
options_title="Program options"
about_title="About Keelmate"
teach_title="Teach screens"
save_failed_title="Options not saved"
bug_report_title="Send Bug Report"
message_title="Keelmate" # the program's message boxes
game_title="Naval Battle - Chromium" # the simulator's window

e2e_programs=()
rig_ok=0

# A fresh folder for this run's log and screenshots (run_dir), kept only when
# the run fails, or always with KEELMATE_KEEP_RUNS=1; the Wine prefix and the
# display made ready; everything stopped on exit.
rig_begin() { # <name>
  run_dir="$build/e2e/$1-$(date +%Y%m%d-%H%M%S)"
  mkdir -p "$run_dir"
  rig_ok=0
  trap rig_end EXIT
  init_wine_prefix "$build/windows" ${RIG_PREFIX:+"$RIG_PREFIX"}
  rig_prefix_settings 96 manager
  if [ -z "${KEELMATE_OWN_DISPLAY:-}" ] || ! rig_display_fits; then
    start_display
  fi
}

# The display in DISPLAY answers and is at least KEELMATE_SCREEN's size when
# one is asked for.
rig_display_fits() {
  local size width height
  size=$(xdotool getdisplaygeometry 2>/dev/null) || return 1
  [ -n "${KEELMATE_SCREEN:-}" ] || return 0
  read -r width height <<<"$size"
  local wanted=${KEELMATE_SCREEN%x*}
  [ "$width" -ge "${wanted%x*}" ] && [ "$height" -ge "${wanted#*x}" ]
}

rig_end() {
  local status=$?
  local pid
  for pid in "${e2e_programs[@]}"; do kill "$pid" 2>/dev/null || true; done
  cleanup_children
  if [ "$rig_ok" = 1 ]; then
    [ "${KEELMATE_KEEP_RUNS:-0}" = 1 ] || rm -rf "$run_dir"
  else
    echo "e2e: failed; log and screenshots kept in $run_dir" >&2
    [ $status -eq 0 ] && status=1
  fi
  exit $status
}

fail() {
  echo "e2e: $*" >&2
  [ -n "${run_dir:-}" ] && { rig_screenshot failure 2>/dev/null || true; }
  exit 1
}

# Stops the programs started so far and the prefix's Wine server.
rig_stop_programs() {
  local pid
  for pid in "${e2e_programs[@]}"; do kill "$pid" 2>/dev/null || true; done
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  e2e_programs=()
  rig_program_pid=""
}

# A value of the current prefix's user registry as Wine saved it; <default> when it is not set.
rig_user_setting() { # <key as written there> <name> <default>
  key="[$1]" name="\"$2\"=" fallback=$3 awk '
    BEGIN { key = ENVIRON["key"]; name = ENVIRON["name"] }
    index($0, "[") == 1 { inside = index($0, key) == 1; next }
    inside && index($0, name) == 1 { value = substr($0, length(name) + 1); exit }
    END { print (value == "" ? ENVIRON["fallback"] : value) }' "$WINEPREFIX/user.reg" 2>/dev/null
}

# The screen's dots per inch of the current prefix, and who draws the
# windows' frames: Wine itself ("wine": a top-level window's X window is its
# whole outer rectangle) or a window manager ("manager", Wine's default: the
# virtual display has none, so the X window is the client area and the menu
# bar). Wine reads both when its server starts: the server is stopped when
# either changes.
rig_prefix_settings() { # <dots per inch> <wine|manager>
  local dpi decorated=Y
  dpi=$(printf 'dword:%08x' "$1")
  [ "$2" = wine ] && decorated=N
  if [ "$(rig_user_setting 'Control Panel\\Desktop' LogPixels dword:00000060)" = "$dpi" ] &&
     [ "$(rig_user_setting 'Software\\Wine\\X11 Driver' Decorated '"Y"')" = "\"$decorated\"" ]; then
    return 0
  fi
  local reg="$WINEPREFIX/keelmate-e2e.reg"
  printf '%s\r\n' 'REGEDIT4' '' '[HKEY_CURRENT_USER\Control Panel\Desktop]' "\"LogPixels\"=$dpi" '' \
    '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' "\"Decorated\"=\"$decorated\"" >"$reg"
  wine regedit /S "$reg" >/dev/null 2>&1
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}

# DialogDriver.exe, which sends the program's windows the messages a user's
# actions would; driver_exe: the one of another build.
driver() { wine "${driver_exe:-$build/windows/e2e/DialogDriver.exe}" "$@"; }

# Waits up to 10 s until no window has that title (and class).
driver_gone() { # <title> [class]
  local _
  for _ in $(seq 100); do driver exists "$@" >/dev/null 2>&1 || return 0; sleep 0.1; done
  return 1
}

# Starts a Windows program under Wine in the background (rig_program_pid).
rig_start_program() { # <exe> <args...>
  wine "$@" >>"$run_dir/wine.out" 2>&1 &
  rig_program_pid=$!
  e2e_programs+=("$rig_program_pid")
}

# Waits up to <seconds> for the last program started to end; sets rig_exit_status.
rig_wait_exit() { # <seconds>
  local limit_ms=$(( $1 * 1000 )) waited=0
  while kill -0 "$rig_program_pid" 2>/dev/null; do
    [ $waited -ge $limit_ms ] && return 1
    sleep 0.05; waited=$((waited + 50))
  done
  rig_exit_status=0
  wait "$rig_program_pid" || rig_exit_status=$?
  rig_program_pid=""
  return 0
}

# The Windows path of a file, for the programs' arguments.
rig_windows_path() { winepath -w "$1" 2>/dev/null; }

# Waits until a line of the file contains the text; fails after the timeout.
rig_wait_for() { # <file> <text> <seconds> <what>
  local deadline=$((SECONDS + $3))
  until [ -f "$1" ] && grep -qF -- "$2" "$1"; do
    [ $SECONDS -ge $deadline ] && fail "no $4 within $3 s"
    sleep 0.2
  done
}

# Waits up to <seconds> until the command succeeds.
rig_until() { # <seconds> <command...>
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}

# The value of a numeric field in the last log line holding it.
rig_field() { # <file> <field>
  grep -o "\"$2\":-\?[0-9]*" "$1" | tail -n 1 | cut -d: -f2
}

# Prints the X window showing a top-level window of exactly that title,
# waiting up to <tenths> tenths of a second (200 by default); fails when none
# appears.
rig_wait_window() { # <title> [tenths]
  local id _
  for _ in $(seq "${2:-200}"); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Sets rig_x rig_y rig_w rig_h: the X window's rectangle on the screen.
rig_geometry() { # <window>
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | sed -e 's/^X=/rig_x=/' -e 's/^Y=/rig_y=/' \
         -e 's/^WIDTH=/rig_w=/' -e 's/^HEIGHT=/rig_h=/' | grep '^rig_')"
}

# The whole screen into <name>.png of the run's folder; prints its path.
rig_screenshot() { # <name>
  import -window root "$run_dir/$1.png"
  echo "$run_dir/$1.png"
}

# Screenshot of a window's rectangle into <file>.
rig_shot() { # <window> <file>
  rig_geometry "$1"
  import -window root -crop "${rig_w}x${rig_h}+${rig_x}+${rig_y}" +repage "$2"
}

# Differing pixels between a part of a screenshot and a reference picture.
rig_differing_pixels() { # <screenshot> <left> <top> <reference>
  local size
  size=$(identify -format '%wx%h' "$4")
  convert "$1" -crop "$size+$2+$3" +repage "$run_dir/crop.png"
  compare -metric AE "$run_dir/crop.png" "$4" null: 2>&1 || true
}

# The pixel at (x, y) of an image as RRGGBB.
rig_pixel() { # <file> <x> <y>
  convert "$1" -format "%[hex:p{$2,$3}]" info: 2>/dev/null | cut -c1-6
}

# Pixels of an image region (<w>x<h>+<x>+<y>) within <tolerance> of a colour.
rig_count_near() { # <file> <region> <RRGGBB> <tolerance>
  local file=$1 region=$2 colour=$3 t=$4
  convert "$file" -crop "$region" +repage txt:- 2>/dev/null | awk -v c="$colour" -v t="$t" '
    function hex(s,   i, v) { v = 0; s = tolower(s)
      for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
      return v }
    function near(a, b) { return (a - b <= t) && (b - a <= t) }
    BEGIN { r = hex(substr(c,1,2)); g = hex(substr(c,3,2)); b = hex(substr(c,5,2)); n = 0 }
    /^[0-9]/ { if (match($0, /#[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]/)) {
        h = substr($0, RSTART + 1, 6)
        if (near(hex(substr(h,1,2)), r) && near(hex(substr(h,3,2)), g) && near(hex(substr(h,5,2)), b)) n++ } }
    END { print n }'
}

# The first row of an image whose pixels at all the given columns have the
# colour (RRGGBB); -1 when there is none.
rig_find_row() { # <file> <RRGGBB> <columns...>
  local file=$1 colour=$2; shift 2
  local height x
  height=$(identify -format %h "$file")
  for x in "$@"; do
    convert "$file" -crop "1x${height}+${x}+0" +repage txt:- 2>/dev/null |
      awk -v c="#$colour" 'index(toupper($0), toupper(c)) { split($1, p, /[,:]/); print p[2] }'
  done | sort -n | uniq -c | awk -v k=$# '$1 == k { print $2; found = 1; exit } END { if (!found) print -1 }'
}

# A list of checks that go on after one fails: each prints ok or FAIL, and
# failures counts the failed ones.
failures=0
check() { # <description> <command...>
  local what=$1; shift
  if "$@"; then echo "  ok   $what"; else echo "  FAIL $what"; failures=$((failures + 1)); fi
}

# No Wine process of this prefix matching <pattern> runs (other runs may use
# other prefixes; a shell whose arguments match, this script's own among
# them, is no Wine process).
none_left() { # <pattern>
  local pid
  for pid in $(pgrep -f "$1" || true); do
    case "$(readlink "/proc/$pid/exe" 2>/dev/null)" in */wine*) ;; *) continue ;; esac
    { tr '\0' '\n' </proc/$pid/environ | grep -qx "WINEPREFIX=$WINEPREFIX"; } 2>/dev/null && return 1
  done
  return 0
}

# The cell a display point of the hint marker lies on: the inverse of the
# display's mapping of a cell centre (15 + 27c, 14 + 27r pixels into the
# 274 x 272 board rectangle) onto the 210 x 160 picture at (1, 6).
display_cell() { # <x> <y>
  python3 -c "import sys; x, y = int(sys.argv[1]), int(sys.argv[2]);
c = round(((x - 1) * 274 / 210 - 15) / 27); r = round(((y - 6) * 272 / 160 - 14) / 27)
print(r * 10 + c if 0 <= r < 10 and 0 <= c < 10 else -1)" "$1" "$2"
}

# Keelmate from a folder of its own, so the settings file beside it is ours:
# fastest speed, Play Again allowed, no hint shown unasked, no start-up sound;
# KEELMATE_INI_MORE: more lines for it ("[LEARNING]" "LearnFleets:=1").
rig_keelmate_folder() { # <Keelmate.exe>
  keelmate_exe="$run_dir/keelmate/$(basename "$1")"
  mkdir -p "$run_dir/keelmate"
  cp "$1" "$run_dir/keelmate/"
  cp "$(dirname "$1")"/*.dll "$run_dir/keelmate/" 2>/dev/null || true
  rig_write_settings "$run_dir/keelmate"
}

rig_write_settings() { # <folder of Keelmate.exe>
  printf '%s\r\n' "[SPEED]" "PlaySpeed:=1" "[GENERAL]" "AlwaysHint:=0" "MinimizeToTray:=0" "AlwaysOnTop:=1" \
    "[AUTO-PLAY]" "AlwaysPlayAgain:=1" "PlayTime:=6" "[SOUND]" "PlaySoundOnStart2:=0" "SoundFile:=Quillfen.wav" \
    ${KEELMATE_INI_MORE:-} >"$1/Quillfen.ini"
}

# Keelmate from the release zip, unpacked as a user unpacks it: into a fresh
# folder on drive C: of the current prefix, its name with spaces and letters
# beyond ASCII; the settings file written beside the unpacked program. Sets
# keelmate_exe, release_dir and release_simulator (the zip's demo).
rig_release_folder() { # <Keelmate-<version>-win64.zip>
  rig_unpack_release "$1" "$WINEPREFIX/drive_c/Spiele für Kapitäne/Keelmate Ærø"
  rig_write_settings "$release_dir"
}

# The release zip unpacked into a fresh <folder>, nothing else done.
rig_unpack_release() { # <zip> <folder>
  release_dir=$2
  rm -rf "$release_dir"
  mkdir -p "$release_dir"
  python3 -m zipfile -e "$1" "$release_dir"
  keelmate_exe="$release_dir/Keelmate.exe"
  release_simulator="$release_dir/Demo/keelmate_simulator.exe"
  for file in "$keelmate_exe" "$release_dir/Tidewell.dll" "$release_dir/Keelmate Help.html" "$release_simulator"; do
    [ -f "$file" ] || fail "the release lacks $(basename "$file")"
  done
  [ -e "$release_dir/Quillfen.ini" ] && fail "the release holds a settings file"
  return 0
}

# Pages the prefix's programs open (ShellExecute of a page, a web address)
# go to a stand-in browser that writes each into <file>, as a file: address.
# Wine's own browser hands them on; web pages open with it as they open with
# a browser on Windows (a prefix without Internet Explorer lacks the link).
rig_record_pages() { # <file>
  local browser="$run_dir/browser.sh"
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$1" >"$browser"
  chmod +x "$browser"
  wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /t REG_SZ /d "$browser" /f >/dev/null 2>&1
  wine reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null 2>&1
}

# Starts Keelmate and waits for its dialog (sets keelmate_pid and keelmate_window).
rig_start_keelmate() {
  rig_start_program "$keelmate_exe"
  keelmate_pid=$rig_program_pid
  keelmate_window=$(rig_wait_window "$keelmate_title") || fail "Keelmate's window did not appear"
  sleep 2
}

# Brings the game to the front as a user does, by a click into the browser's
# tab strip, and waits until Keelmate has reset the zoom and corrected the
# page size; a lost click on the tab strip is repeated. The strip is found
# from the page's place in the log: the caption above it grows with the dots
# per inch, and Wine leaves it to a window manager the virtual display lacks,
# so a click there lands on the desktop.
rig_game_to_front() { # <log> <seconds>
  local begun=$SECONDS x y
  x=$(( $(grep -o '"screen_x":-\?[0-9]*' "$1" | head -n 1 | cut -d: -f2) + 450 ))
  y=$(( $(grep -o '"screen_y":-\?[0-9]*' "$1" | head -n 1 | cut -d: -f2) - 50 ))
  xdotool mousemove "$x" "$y" click 1
  until grep -q '"fits":true' "$1"; do
    [ $((SECONDS - begun)) -ge "$2" ] && fail "Keelmate did not reset the zoom and the page size within $2 s"
    for _ in $(seq 20); do grep -q '"fits":true' "$1" && break; sleep 0.5; done
    grep -q '"fits":true' "$1" || xdotool mousemove "$x" "$y" click 1
  done
}

# AutoPlay pressed (BM_CLICK) until the game gets a click after the log's
# first <lines> lines (by default those there now): a press before Keelmate
# has found the game area is ignored, so it is pressed again while the game
# has seen no click for 15 s after a press.
#   rig_press_autoplay <log> [<lines>]
#   rig_press_autoplay <log> <seconds> <keelmate_press_button.exe>
rig_press_autoplay() {
  local log=$1 limit=120 button=${press_button:-} skip begun=$SECONDS
  skip=$(wc -l <"$log")
  if [ -n "${3:-}" ]; then limit=$2; button=$3; else skip=${2:-$skip}; fi
  clicked() { tail -n +"$((skip + 1))" "$log" | grep -q '"event":"click"'; }
  until clicked; do
    [ $((SECONDS - begun)) -ge "$limit" ] && fail "Keelmate did not start playing within $limit s"
    if wine "$button" "$keelmate_title" "$IDC_AUTOPLAY" >/dev/null 2>&1; then
      for _ in $(seq 30); do
        clicked && break
        sleep 0.5
      done
    else
      sleep 2
    fi
  done
  [ -n "${rig_started:-}" ] && echo "auto-play started after $((SECONDS - rig_started)) s"
  return 0
}

# The simulator offering <games> games and Keelmate beside it, the game
# brought to the front and its zoom and page size corrected by Keelmate.
# Sets press_button, keelmate_window and rig_started (SECONDS then).
# SIMULATOR_ARGS: more options for the simulator (--scale 1.5).
rig_start_games() { # <Keelmate.exe> <simulator.exe> <games> <seed> <log>
  press_button="$(dirname "$2")/keelmate_press_button.exe"
  rig_keelmate_folder "$1"
  rig_started=$SECONDS
  rig_start_program "$2" --games "$3" --seed "$4" --speed 1 --zoomed --wrong-size --at 250,0 \
    --log "$(rig_windows_path "$5")" ${SIMULATOR_ARGS:-}
  rig_wait_for "$5" '"name":"lobby"' 60 "simulator"
  rig_start_keelmate
  rig_game_to_front "$5" 90
  echo "zoom reset and page size corrected after $((SECONDS - rig_started)) s"
}
