#!/usr/bin/env bash
# Under Wine, the running program's menus: the options dialog opened by
# message, changed and saved (OK), changed and dropped (Cancel), and saved
# into a read-only folder (reported, old file whole); the about box and the
# bug-report window; the start-up sound, the options dialog's Browse (a file
# dialog listing "*.wav" in the program's folder) and Play; the program
# running on without the support library.
# Screenshots go to the build folder's e2e-shots.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/rig.sh"
win=$build/windows
shots=$build/e2e-shots
rig_begin options
work=$run_dir
mkdir -p "$shots"

main=$keelmate_title options=$options_title
# The file dialog's file name box and its list of file types.
FILE_NAME_BOX=0x47c FILE_TYPES_BOX=0x470
shot() { sleep 0.5; import -window root "$shots/$1.png"; }

mkdir -p "$work/app"
cp "$win/ui/Keelmate.exe" "$win/ui/Tidewell.dll" "$win/ui/Keelmate Help.html" "$work/app/"
ini=$work/app/Quillfen.ini
start() { (cd "$work/app" && wine Keelmate.exe >/dev/null 2>&1) & keelmate=$!; driver wait "$main" || fail "no main window"; }
stop() { driver command "$main" "$ID_APP_EXIT_COMMAND" || true; wait "$keelmate" || true; }

start

echo "-- options: change speed and play time, OK"
driver command "$main" "$ID_OPTIONS_PROGRAM"
driver wait "$options" || fail "options dialog did not open"
driver slider "$options" "$IDC_PLAY_SPEED" 9
driver select "$options" "$IDC_PLAY_TIME" 3
[ "$(driver text "$options" "$IDC_SPEED_GROUP" | tr -d '\r')" = "Play Speed        9  " ] || fail "speed caption"
shot options-dialog
driver command "$options" "$IDOK"
driver_gone "$options" || fail "options dialog stayed open after OK"
grep -q '^PlaySpeed:=9' "$ini" || fail "speed not saved: $(cat "$ini")"
grep -q '^PlayTime:=3' "$ini" || fail "play time not saved"
grep -q '^AlwaysPlayAgain:=1' "$ini" || fail "play again not kept"
cp "$ini" "$work/saved.ini"

echo "-- options: change, Cancel"
driver command "$main" "$ID_OPTIONS_PROGRAM"
driver wait "$options" || fail "options dialog did not reopen"
driver slider "$options" "$IDC_PLAY_SPEED" 2
driver click "$options" "$IDC_ALWAYS_PLAY_AGAIN"
driver command "$options" "$IDCANCEL"
driver_gone "$options" || fail "options dialog stayed open after Cancel"
cmp -s "$ini" "$work/saved.ini" || fail "Cancel changed the settings file"

echo "-- options: read-only folder"
chmod a-w "$ini" "$work/app"
driver command "$main" "$ID_OPTIONS_PROGRAM"
driver wait "$options" || fail "options dialog did not reopen"
driver slider "$options" "$IDC_PLAY_SPEED" 6
driver command "$options" "$IDOK"
driver wait "$save_failed_title" || fail "no message for the failed save"
message=$(driver text "$save_failed_title" "$MESSAGE_TEXT" | tr -d '\r')
case "$message" in *Quillfen.ini*) ;; *) fail "message does not name the file: $message" ;; esac
shot options-save-failed
driver command "$save_failed_title" "$IDOK"
sleep 0.3
driver exists "$options" || fail "options dialog closed after a failed save"
driver command "$options" "$IDCANCEL"
driver_gone "$options" || fail "options dialog stayed open"
cmp -s "$ini" "$work/saved.ini" || fail "the old settings file was not kept whole"
chmod u+w "$work/app" "$ini"

echo "-- about box"
driver command "$main" "$ID_HELP_ABOUT"
driver wait "$about_title" || fail "about box did not open"
shot about-box
driver command "$about_title" "$IDOK"
driver_gone "$about_title" || fail "about box stayed open"

echo "-- bug report"
driver command "$main" "$ID_HELP_BUG_REPORT"
driver wait "$bug_report_title" libBRDlg || fail "bug-report window did not open"
shot bug-report
driver command "$bug_report_title" "$IDCANCEL"
driver_gone "$bug_report_title" || fail "bug-report window stayed open"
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
driver command "$main" "$ID_OPTIONS_PROGRAM"
driver wait "$options" || fail "options dialog did not open"
driver command "$options" "$IDC_BROWSE_SOUND"
driver wait "Open" || fail "Browse showed no file dialog"
driver owner "Open" "$options" || fail "the file dialog is not the options dialog's"
[ "$(driver text "Open" "$FILE_NAME_BOX" | tr -d '\r')" = "*.wav" ] || fail "file name is not \"*.wav\""
[ "$(driver text "Open" "$FILE_TYPES_BOX" | tr -d '\r')" = "Sound files (*.wav)" ] || fail "the files listed are not the sounds"
shot browse-sound
driver command "Open" "$IDCANCEL"
driver_gone "Open" || fail "file dialog stayed open after Cancel"
[ "$(driver text "$options" "$IDC_SOUND_FILE" | tr -d '\r')" = "Quillfen.wav" ] || fail "Cancel changed the sound file"
driver command "$options" "$IDC_BROWSE_SOUND"
driver wait "Open" || fail "Browse showed no file dialog again"
driver settext "Open" "$FILE_NAME_BOX" chime.wav
driver command "Open" "$IDOK"
driver_gone "Open" || fail "file dialog stayed open after Open"
chosen=$(driver text "$options" "$IDC_SOUND_FILE" | tr -d '\r')
[ "$chosen" = "$app\\chime.wav" ] || fail "Browse chose \"$chosen\", not chime.wav in the program's folder"
driver command "$options" "$IDC_PLAY_SOUND"
played "$app\\chime.wav" || fail "Play did not play the chosen file"
driver command "$options" "$IDCANCEL"
driver_gone "$options" || fail "options dialog stayed open"
stop

echo "-- without the support library"
rm "$work/app/Tidewell.dll"
start
# The items are greyed (checked in the menu tests); a command that still
# arrives by message does nothing, and the program runs on.
driver command "$main" "$ID_HELP_BUG_REPORT"
sleep 1
driver exists "$bug_report_title" libBRDlg && fail "bug-report window without the library"
driver exists "$main" || fail "the program ended without the library"
stop

rig_ok=1
echo "options, about and bug report: all checks passed"
