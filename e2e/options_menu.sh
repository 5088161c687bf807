#!/usr/bin/env bash
# Under Wine, the running program's menus: the options dialog opened by
# message, changed and saved (OK), changed and dropped (Cancel), and saved
# into a read-only folder (reported, old file whole); the about box and the
# bug-report window; the start-up sound, the options dialog's Browse (a file
# dialog listing "*.wav" in the program's folder) and Play; the program
# running on without the support library.
# Screenshots go to the build folder's e2e-shots.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
win=$build/windows
work=$(mktemp -d)
shots=$build/e2e-shots
finish() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; cleanup_children; }
trap finish EXIT
[ -n "${DISPLAY:-}" ] || start_display
init_wine_prefix "$win"
mkdir -p "$shots"

main="Keelmate 1.2 - Vantor version"
options="Program options"
driver() { wine "$win/e2e/DialogDriver.exe" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
gone() { for _ in $(seq 100); do driver exists "$1" || return 0; sleep 0.1; done; return 1; }
shot() { sleep 0.5; import -window root "$shots/$1.png"; }

mkdir -p "$work/app"
cp "$win/ui/Keelmate.exe" "$win/ui/Tidewell.dll" "$win/ui/Keelmate Help.html" "$work/app/"
ini=$work/app/Quillfen.ini
start() { (cd "$work/app" && wine Keelmate.exe >/dev/null 2>&1) & keelmate=$!; driver wait "$main" || fail "no main window"; }
stop() { driver command "$main" 57665 || true; wait "$keelmate" || true; }

start

echo "-- options: change speed and play time, OK"
driver command "$main" 32771
driver wait "$options" || fail "options dialog did not open"
driver slider "$options" 1045 9
driver select "$options" 1041 3
[ "$(driver text "$options" 1001 | tr -d '\r')" = "Play Speed        9  " ] || fail "speed caption"
shot options-dialog
driver command "$options" 1
gone "$options" || fail "options dialog stayed open after OK"
grep -q '^PlaySpeed:=9' "$ini" || fail "speed not saved: $(cat "$ini")"
grep -q '^PlayTime:=3' "$ini" || fail "play time not saved"
grep -q '^AlwaysPlayAgain:=1' "$ini" || fail "play again not kept"
cp "$ini" "$work/saved.ini"

echo "-- options: change, Cancel"
driver command "$main" 32771
driver wait "$options" || fail "options dialog did not reopen"
driver slider "$options" 1045 2
driver click "$options" 1042
driver command "$options" 2
gone "$options" || fail "options dialog stayed open after Cancel"
cmp -s "$ini" "$work/saved.ini" || fail "Cancel changed the settings file"

echo "-- options: read-only folder"
chmod a-w "$ini" "$work/app"
driver command "$main" 32771
driver wait "$options" || fail "options dialog did not reopen"
driver slider "$options" 1045 6
driver command "$options" 1
driver wait "Options not saved" || fail "no message for the failed save"
message=$(driver text "Options not saved" 0xFFFF | tr -d '\r')
case "$message" in *Quillfen.ini*) ;; *) fail "message does not name the file: $message" ;; esac
shot options-save-failed
driver command "Options not saved" 1
sleep 0.3
driver exists "$options" || fail "options dialog closed after a failed save"
driver command "$options" 2
gone "$options" || fail "options dialog stayed open"
cmp -s "$ini" "$work/saved.ini" || fail "the old settings file was not kept whole"
chmod u+w "$work/app" "$ini"

echo "-- about box"
driver command "$main" 32774
driver wait "About Keelmate" || fail "about box did not open"
shot about-box
driver command "About Keelmate" 1
gone "About Keelmate" || fail "about box stayed open"

echo "-- bug report"
driver command "$main" 32777
driver wait "Send Bug Report" libBRDlg || fail "bug-report window did not open"
shot bug-report
driver command "Send Bug Report" 2
gone "Send Bug Report" || fail "bug-report window stayed open"
stop

echo "-- start-up sound, Browse and Play"
# Two small sounds beside the program; started from another folder, with
# Wine's trace of the sounds played, whose lines name each file as
# SoundName=L"C:\\folder\\name.wav".
python3 - "$work/app" <<'WAV'
import sys, wave
for name in ("Quillfen.wav", "chime.wav"):
    with wave.open(f"{sys.argv[1]}/{name}", "wb") as w:
        w.setnchannels(1); w.setsampwidth(1); w.setframerate(8000); w.writeframes(bytes([128]) * 800)
WAV
printf '[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=Quillfen.wav\r\n' >"$ini"
app=$(winepath -w "$work/app")
sounds=$work/sounds.log
played() { # <Windows path>
  local traced="SoundName=L\"$(printf '%s' "$1" | sed 's/\\/\\\\/g')\""
  for _ in $(seq 50); do grep -qF "$traced" "$sounds" && return 0; sleep 0.1; done
  echo "sounds played: $(grep -o 'SoundName=[^!]*' "$sounds" | tr '\n' ' ')" >&2
  return 1
}
(cd "$work" && WINEDEBUG=+winmm wine app/Keelmate.exe >/dev/null 2>"$sounds") & keelmate=$!
driver wait "$main" || fail "no main window"
played "$app\\Quillfen.wav" || fail "no start-up sound from the program's folder"
driver command "$main" 32771
driver wait "$options" || fail "options dialog did not open"
driver command "$options" 1037
driver wait "Open" || fail "Browse showed no file dialog"
driver owner "Open" "$options" || fail "the file dialog is not the options dialog's"
[ "$(driver text "Open" 0x47c | tr -d '\r')" = "*.wav" ] || fail "file name is not \"*.wav\""
[ "$(driver text "Open" 0x470 | tr -d '\r')" = "Sound files (*.wav)" ] || fail "the files listed are not the sounds"
shot browse-sound
driver command "Open" 2
gone "Open" || fail "file dialog stayed open after Cancel"
[ "$(driver text "$options" 1040 | tr -d '\r')" = "Quillfen.wav" ] || fail "Cancel changed the sound file"
driver command "$options" 1037
driver wait "Open" || fail "Browse showed no file dialog again"
driver settext "Open" 0x47c chime.wav
driver command "Open" 1
gone "Open" || fail "file dialog stayed open after Open"
chosen=$(driver text "$options" 1040 | tr -d '\r')
[ "$chosen" = "$app\\chime.wav" ] || fail "Browse chose \"$chosen\", not chime.wav in the program's folder"
driver command "$options" 1036
played "$app\\chime.wav" || fail "Play did not play the chosen file"
driver command "$options" 2
gone "$options" || fail "options dialog stayed open"
stop

echo "-- without the support library"
rm "$work/app/Tidewell.dll"
start
# The items are greyed (checked in the menu tests); a command that still
# arrives by message does nothing, and the program runs on.
driver command "$main" 32777
sleep 1
driver exists "Send Bug Report" libBRDlg && fail "bug-report window without the library"
driver exists "$main" || fail "the program ended without the library"
stop

echo "options, about and bug report: all checks passed"
