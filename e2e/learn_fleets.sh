#!/usr/bin/env bash
# Under Wine: Keelmate with "Learn opponents' fleets" on plays one game against
# an opponent who reuses favourite layouts (the simulator's --fleets); after
# it the about box says one fleet was learned, and the counts file lies
# beside the program. The open Options menu is photographed, then the option
# is switched off by its menu command (the settings file says so).
#
#   e2e/learn_fleets.sh [Keelmate.exe] [simulator.exe]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/rig.sh"

keelmate=${1:-$build/windows/ui/Keelmate.exe}
simulator=${2:-$build/windows/sim/win/keelmate_simulator.exe}

rig_begin learn
log="$run_dir/events.jsonl"
KEELMATE_INI_MORE='[LEARNING] LearnFleets:=1' SIMULATOR_ARGS="--fleets favourite" \
  rig_start_games "$keelmate" "$simulator" 1 5 "$log"
rig_press_autoplay "$log" 120 "$press_button"
rig_wait_for "$log" '"event":"game_end"' 240 "game end"
rig_wait_for "$log" '"name":"game_over"' 30 "game-over screen"
# Auto-play reads the game-over screen at its next step, then is switched off.
for _ in $(seq 50); do [ -f "$run_dir/keelmate/Quillfen.fleets" ] && break; sleep 0.2; done
wine "$press_button" "$keelmate_title" "$IDC_AUTOPLAY" >/dev/null 2>&1 || true
echo "game learned after $((SECONDS - rig_started)) s"

grep -q '^games 1' "$run_dir/keelmate/Quillfen.fleets" || fail "no fleet counted: $(head -3 "$run_dir/keelmate/Quillfen.fleets" 2>/dev/null)"
# The Options menu open, photographed and closed again; the check mark's box
# of "Learn opponents' fleets" is darker than the same box of "Teach
# screens..." above it when the item is checked. Prints that difference.
eval "$(xdotool getwindowgeometry --shell "$keelmate_window")"
menu_mark() { # <screenshot name>
  local shot mark plain
  xdotool mousemove $((X + 27)) $((Y + 9)) click 1
  sleep 0.7
  shot=$(rig_screenshot "$1")
  xdotool key Escape
  sleep 0.3
  mark=$(convert "$shot" -crop "16x16+$((X + 2))+$((Y + 55))" +repage -colorspace gray -format '%[fx:mean]' info:)
  plain=$(convert "$shot" -crop "16x16+$((X + 2))+$((Y + 39))" +repage -colorspace gray -format '%[fx:mean]' info:)
  python3 -c "print(round($plain - $mark, 3))"
}
checked=$(menu_mark learn-menu)
cp "$run_dir/learn-menu.png" "$build/e2e-learn-menu.png"
python3 -c "import sys; sys.exit(0 if $checked > 0.03 else 1)" || fail "no check mark on the menu item ($checked)"

driver command "$keelmate_title" "$ID_HELP_ABOUT"
driver wait "$about_title" || fail "about box did not open"
learned=$(driver text "$about_title" "$IDC_LEARNED_STATUS" | tr -d '\r')
[ "$learned" = "Learned from 1 fleets (used from 20)" ] || fail "about box says: $learned"
rig_screenshot learn-about >/dev/null
driver command "$about_title" "$IDOK"
driver_gone "$about_title" || true

driver command "$keelmate_title" "$ID_OPTIONS_LEARN_FLEETS"
for _ in $(seq 30); do grep -q '^LearnFleets:=0' "$run_dir/keelmate/Quillfen.ini" && break; sleep 0.2; done
grep -q '^LearnFleets:=0' "$run_dir/keelmate/Quillfen.ini" || fail "option not saved off: $(cat "$run_dir/keelmate/Quillfen.ini")"
grep -q '^PlaySpeed:=1' "$run_dir/keelmate/Quillfen.ini" || fail "the other settings were not kept"
unchecked=$(menu_mark learn-menu-off)
python3 -c "import sys; sys.exit(0 if abs($unchecked) < 0.01 else 1)" || fail "check mark left on the menu item ($unchecked)"
echo "learn_fleets: ok, about box \"$learned\", menu shot $build/e2e-learn-menu.png"
rig_ok=1
