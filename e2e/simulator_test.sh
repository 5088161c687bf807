#!/usr/bin/env bash
# The game simulator under Wine on a virtual display, driven like a user:
# it opens zoomed in, Ctrl+0 from xdotool resets the zoom, the page then shows
# exactly what the scene renderer draws, and clicks with xdotool on the
# screens' buttons and on a cell of the grid reach the game and its log.
# Needs the Windows build (build/windows) and the native page tool (build/native).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/rig.sh"

simulator="$build/windows/sim/win/keelmate_simulator.exe"
page_tool="$build/native/sim/keelmate_page_picture"
[ -f "$simulator" ] || { echo "e2e: build the Windows simulator first ($simulator)" >&2; exit 1; }
[ -x "$page_tool" ] || { echo "e2e: build the native page tool first ($page_tool)" >&2; exit 1; }

rig_begin simulator
log="$run_dir/events.jsonl"
"$page_tool" 1 "$run_dir/lobby.bmp"

rig_start_program "$simulator" --zoomed --disturbances waiting --games 1 --seed 3 --at 20,20 \
  --log "$(rig_windows_path "$log")"
rig_wait_for "$log" '"name":"lobby"' 60 "lobby screen"
page_x=$(rig_field "$log" screen_x)
page_y=$(rig_field "$log" screen_y)
echo "page at $page_x,$page_y"

# Zoomed in: the page is not the game's page yet.
shot=$(rig_screenshot zoomed)
differing=$(rig_differing_pixels "$shot" "$page_x" "$page_y" "$run_dir/lobby.bmp")
[ "$differing" -gt 10000 ] || fail "the zoomed page looks like the unzoomed one ($differing pixels differ)"

# Ctrl+0 resets the zoom; the page is then the renderer's lobby pixel for pixel.
window=$(rig_wait_window "$game_title" 1) || fail "no simulator window on the display"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool mousemove $((page_x + 600)) $((page_y + 500))
xdotool key ctrl+0
rig_wait_for "$log" '"event":"zoom_reset","changed":true' 10 "zoom reset"
sleep 0.5
shot=$(rig_screenshot lobby)
differing=$(rig_differing_pixels "$shot" "$page_x" "$page_y" "$run_dir/lobby.bmp")
[ "$differing" = 0 ] || fail "the lobby differs from the renderer's in $differing pixels"

click_page() { # <page x> <page y>
  xdotool mousemove $((page_x + $1)) $((page_y + $2)) click 1
}
clicks_before() { grep -c '"event":"click"' "$log" || true; }

# Through the waiting screens to the battle, as the game's buttons lie at the
# renderer's default origins.
click_page 290 300                                  # lobby: Play
rig_wait_for "$log" '"name":"waiting"' 10 "waiting screen"
grep -q '"screen":1,"hit":"element","element":1,"legal":true' "$log" || fail "the Play click was not logged as legal"
sleep 1.5                                           # the opponent arrives
click_page 728 534                                  # waiting: Continue
rig_wait_for "$log" '"name":"message"' 10 "message screen"
click_page 548 144                                  # message: OK
rig_wait_for "$log" '"name":"fleet"' 10 "fleet screen"
click_page 246 395                                  # fleet: place the fleet
rig_wait_for "$log" '"why":"fleet placed"' 10 "fleet placement"
click_page 245 444                                  # fleet: to battle
rig_wait_for "$log" '"event":"game_start"' 10 "battle"
rig_wait_for "$log" '"event":"turn","player":true' 15 "player's turn"

# A cell of the grid: row 0, column 0 has its centre at (330, 135).
click_page 330 135
rig_wait_for "$log" '"event":"shot","game":1,"cell":0,' 10 "shot at cell 0"
grep -q '"screen":4,"hit":"cell","cell":0,"legal":true' "$log" || fail "the click on cell 0 was not a legal shot"
screen_x=$(grep '"hit":"cell","cell":0,' "$log" | head -n 1 | grep -o '"x":[0-9]*' | cut -d: -f2)
[ "$screen_x" = $((page_x + 330)) ] || fail "the click was logged at x=$screen_x, not $((page_x + 330))"

# Open sea beside the grid is no target.
click_page 30 570
rig_wait_for "$log" '"hit":"nothing"' 10 "click outside every target"

rig_screenshot board >/dev/null
python3 "$root/e2e/summarize_log.py" "$log" | tail -n 1
rig_ok=1
echo "simulator end-to-end test passed"
