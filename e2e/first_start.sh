#!/usr/bin/env bash
# The first start of the unpacked release under Wine on a virtual display:
#   - no Quillfen.ini beside the program: it starts with its defaults, shows
#     "Game Not Found", and writes nothing into its folder, not on start and
#     not on closing;
#   - the same folder read-only: it still starts, status line 0 reads
#     "Can't save settings here" for a while and then goes back to
#     "Game Not Found" (said once), and nothing is written.
# Status lines are compared pixel for pixel with TextSample.exe's rendering.
# Plays in the prefix of e2e/play_games.sh when there is one. As root the
# folder is made read-only by a read-only bind mount (the super-user writes
# into a folder without write permission).
#
#   e2e/first_start.sh [release.zip]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/rig.sh"
source "$root/e2e/dialog_lines.sh"

zip=${1:-$(ls "$build"/windows/package/Keelmate-*-win64.zip 2>/dev/null | tail -n 1)}
driver_exe=$build/windows/e2e/DialogDriver.exe
text_sample=$build/windows/e2e/TextSample.exe
notice="Can't save settings here"
for file in "$zip" "$driver_exe" "$text_sample"; do
  [ -f "$file" ] || { echo "e2e: missing $file (build the Windows programs and the release first)" >&2; exit 1; }
done

export RIG_PREFIX="$build/release-play/wineprefix"
mkdir -p "$(dirname "$RIG_PREFIX")"
rig_begin first-start
mounted=""
release_cleanup() {
  [ -n "$mounted" ] && umount "$mounted" 2>/dev/null
  chmod -R u+w "$release_dir" 2>/dev/null || true
}
trap 'status=$?; release_cleanup; (exit $status); rig_end' EXIT

folder="$WINEPREFIX/drive_c/Nur lesen – Ærø/Keelmate"
mountpoint -q "$folder" 2>/dev/null && umount "$folder" # left by a run that was killed
rig_unpack_release "$zip" "$folder"
contents=$(cd "$release_dir" && find . | sort)

# Keelmate from the unpacked folder; its dialog located, status line 0 read.
start() {
  rig_start_keelmate
  locate_dialog
}
stop() {
  driver close "$keelmate_title" >/dev/null 2>&1 || true
  for _ in $(seq 50); do kill -0 "$keelmate_pid" 2>/dev/null || break; sleep 0.2; done
  rig_stop_programs
}
status_reads() { # <text> <seconds>
  local deadline=$((SECONDS + $2))
  until line_shows 9 307 143 17 "$1" status 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.5
  done
}
unchanged() { [ "$(cd "$release_dir" && find . | sort)" = "$contents" ]; }

start
status_reads "Game Not Found" 10 || fail "without a settings file status line 0 does not read \"Game Not Found\""
unchanged || fail "Keelmate wrote into its folder on its first start: $(cd "$release_dir" && find . -newer Keelmate.exe)"
stop
unchanged || fail "Keelmate wrote into its folder when it closed"
echo "first start without Quillfen.ini: defaults, nothing written"

if [ "$(id -u)" = 0 ]; then
  mount --bind "$release_dir" "$release_dir" && mounted=$release_dir
  mount -o remount,bind,ro "$release_dir" || fail "the folder could not be made read-only"
else
  chmod -R a-w "$release_dir"
fi
touch "$release_dir/probe" 2>/dev/null && fail "the folder is not read-only"
start
status_reads "$notice" 8 || fail "from a read-only folder status line 0 does not read \"$notice\""
echo "read-only folder: \"$notice\" on the status line"
status_reads "Game Not Found" 15 || fail "the notice stayed on status line 0"
stop
unchanged || fail "the read-only folder changed"
echo "read-only folder: said once, then \"Game Not Found\"; nothing written"
rig_ok=1
