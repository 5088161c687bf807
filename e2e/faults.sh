#!/usr/bin/env bash
# Keelmate under faults, under Wine on a virtual display:
#  - its settings file missing, read-only, cut off mid-line, or 24 MB of junk:
#    the program starts, its dialog answers messages, a read-only file is left
#    as it was;
#  - one run of auto-play against the game simulator during which the game's
#    window is minimised, hidden, covered by another window, covered by a
#    browser-like window without the game, moved, and made a pixel wider,
#    one after another: Keelmate stays up, clicks nothing outside a target and
#    fires no illegal shot, and is back at work (clicking the game) each time
#    the cause has gone.
# Prints last "faults: passed=N".
#
#   e2e/faults.sh [Keelmate.exe] [simulator.exe] [folder of ProcessProbe.exe, DialogDriver.exe, TestWindow.exe]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/rig.sh"

keelmate=${1:-$build/windows/ui/Keelmate.exe}
simulator=${2:-$build/windows/sim/win/keelmate_simulator.exe}
tools=${3:-$build/windows/e2e}
probe="$tools/ProcessProbe.exe" driver_exe="$tools/DialogDriver.exe" test_window="$tools/TestWindow.exe"
passed=0

for program in "$keelmate" "$simulator" "$probe" "$driver_exe" "$test_window"; do
  [ -f "$program" ] || { echo "faults: missing $program (build the Windows programs first)" >&2; exit 1; }
done

rig_begin faults
log="$run_dir/events.jsonl"

# ---- the settings file ----

# Starts Keelmate from its folder, waits for its dialog to answer a message,
# and stops it again.
start_with_settings() { # <what>
  rig_start_program "$run_dir/keelmate/$(basename "$keelmate")"
  local pid=$rig_program_pid
  local deadline=$((SECONDS + 60))
  until wine "$probe" "$keelmate_title" >/dev/null 2>&1; do
    [ $SECONDS -ge $deadline ] && fail "Keelmate did not start with its settings file $1"
    sleep 0.5
  done
  sleep 2
  wine "$probe" "$keelmate_title" >/dev/null 2>&1 || fail "Keelmate stopped after starting with its settings file $1"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  driver_gone "$keelmate_title" || true
  echo "started with its settings file $1"
  passed=$((passed + 1))
}

mkdir -p "$run_dir/keelmate"
cp "$keelmate" "$run_dir/keelmate/"
cp "$(dirname "$keelmate")"/*.dll "$run_dir/keelmate/" 2>/dev/null || true
ini="$run_dir/keelmate/Quillfen.ini"

rm -f "$ini"
start_with_settings missing

printf '%s\r\n' "[SPEED]" "PlaySpeed:=2" "[GENERAL]" "AlwaysOnTop:=0" >"$ini"
chmod a-w "$ini"
before=$(md5sum <"$ini")
start_with_settings read-only
[ "$(md5sum <"$ini")" = "$before" ] || fail "the read-only settings file was changed"
chmod u+w "$ini"

printf '%s\r\n' "[SPEED]" "PlaySpeed:=2" "[GENERAL]" "AlwaysOnTop:=0" >"$ini"
printf '%s' "[AUTO-PLAY]"$'\r\n'"AlwaysPlayAg" >>"$ini"
start_with_settings "cut off mid-line"

head -c $((24 * 1024 * 1024)) /dev/urandom >"$ini"
start_with_settings "of 24 MB of junk"
rm -f "$ini"

# ---- the game's window, mid-game ----

rig_start_games "$keelmate" "$simulator" 0 "${SEED:-1}" "$log"
rig_press_autoplay "$log"

# Applies a fault for a few seconds, takes it away, and waits for Keelmate
# to click in the game again. Auto-play switches itself off while the game's
# window is gone; then, as a user would, AutoPlay is pressed again.
fault() { # <what> <apply command> <undo command>
  local what=$1 apply=$2 undo=$3 from
  eval "$apply"
  sleep 6
  eval "$undo"
  from=$(wc -l <"$log")
  for _ in $(seq 20); do
    tail -n +"$((from + 1))" "$log" | grep -q '"event":"click"' && break
    driver exists "$keelmate_title" >/dev/null 2>&1 || fail "Keelmate's dialog is gone after the game was $what"
    sleep 1
  done
  if tail -n +"$((from + 1))" "$log" | grep -q '"event":"click"'; then
    echo "back at work after the game was $what"
  else
    rig_press_autoplay "$log" "$from"
    echo "back at work after the game was $what (auto-play pressed again)"
  fi
  passed=$((passed + 1))
}

show() { driver show "$game_title" "$1" >/dev/null 2>&1; }
cover() { # <class> <title>: a window over the game for the fault's time
  rig_start_program "$test_window" "$1" "$2" 6000
  sleep 7 # it closes itself after 6 s
}

fault minimised "show 6" "show 9"        # SW_MINIMIZE, SW_RESTORE
fault hidden "show 0" "show 5"           # SW_HIDE, SW_SHOW
fault "covered by another window" "cover Notepad 'Untitled - Notepad'" ":"
fault "behind a browser window without the game" "cover Chrome_WidgetWin_1 'New Tab - Chromium'" ":"
fault moved "driver nudge '$game_title' 40 30 0 0" ":"
fault "made a pixel wider" "driver nudge '$game_title' 0 0 1 0" ":"

summary=$(python3 "$root/e2e/summarize_log.py" "$log")
echo "$summary"
line=$(tail -n 1 <<<"$summary")
grep -q 'clicks_outside=0 illegal_shots=0' <<<"$line" || fail "clicks outside a target or illegal shots during the faults"
rig_ok=1
echo "faults: passed=$passed"
