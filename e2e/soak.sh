#!/usr/bin/env bash
# Keelmate under load: it auto-plays SOAK_GAMES (20) consecutive games with
# Play Again against the game simulator under Wine, and its resource use is
# read by ProcessProbe.exe at the start of those games and after the last.
# They follow a first game in which every screen of the game is shown once
# (what Keelmate keeps of a screen it has seen, the pictures and scales it has
# tried, it takes there); in that game auto-play is switched off for
# IDLE_SECONDS (60) while the board is shown: Keelmate's CPU share watching it
# is measured beside that of an idle Wine program (TestWindow.exe) over the
# same seconds, the floor. Clicks outside, illegal shots and stalls count
# every game played, the first one too.
# Prints last:
#   soak: games=N finished=F stalls=S clicks_outside=C illegal_shots=I gdi_start=.. gdi_end=..
#         user_start=.. user_end=.. handles_start=.. handles_end=.. ws_start_kb=.. ws_end_kb=..
#   idle: cpu_pct=P floor_pct=F
#   tick: grab_us=G read_us=R
# A count the system cannot give is -1 (Wine implements no GetGuiResources).
# The tick costs are the mean of the samples read while Keelmate watched.
#
# BUSY_LOOPS=N runs as many busy shell loops beside the programs for the
# whole run: the programs under load, as on a machine busy with other work.
#
#   SOAK_GAMES=20 SEED=1 IDLE_SECONDS=60 BUSY_LOOPS=0 e2e/soak.sh [Keelmate.exe] [simulator.exe] [ProcessProbe.exe]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/rig.sh"

games=${SOAK_GAMES:-20}
seed=${SEED:-1}
idle_seconds=${IDLE_SECONDS:-60}
timeout=$((300 + 150 * (games + 1)))
keelmate=${1:-$build/windows/ui/Keelmate.exe}
simulator=${2:-$build/windows/sim/win/keelmate_simulator.exe}
probe=${3:-$build/windows/e2e/ProcessProbe.exe}
test_window="$(dirname "$probe")/TestWindow.exe"
driver_exe="$(dirname "$probe")/DialogDriver.exe"
floor_title="Keelmate idle floor"

for program in "$keelmate" "$simulator" "$probe" "$test_window" "$driver_exe"; do
  [ -f "$program" ] || { echo "soak: missing $program (build the Windows programs first)" >&2; exit 1; }
done

rig_begin soak
for _ in $(seq "${BUSY_LOOPS:-0}"); do
  (while :; do :; done) &
  e2e_programs+=($!)
done
log="$run_dir/events.jsonl"

probe_keelmate() { wine "$probe" "$@" "$keelmate_title" 2>/dev/null | tr -d '\r'; }
field() { sed -n "s/.*\\b$2=\\(-\\?[0-9]*\\).*/\\1/p" <<<"$1"; } # <probe line> <name>
# CPU time of the Unix process behind an X window, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$(xdotool getwindowpid "$1")/stat"; }

rig_start_games "$keelmate" "$simulator" $((games + 1)) "$seed" "$log"
rig_press_autoplay "$log"
started=$rig_started

# Idle: once the first game's board has seen a few shots, auto-play off;
# Keelmate watches the board while the floor program does nothing.
until [ "$(grep -c '"event":"click"' "$log" || true)" -ge 8 ]; do
  [ $((SECONDS - started)) -ge 240 ] && fail "no shots on the first board"
  sleep 0.5
done
wine "$press_button" "$keelmate_title" $IDC_AUTOPLAY >/dev/null 2>&1 || fail "AutoPlay could not be pressed"
rig_start_program "$test_window" KeelmateIdleFloor "$floor_title" $(((idle_seconds + 60) * 1000))
floor_window=$(rig_wait_window "$floor_title") || fail "the floor program's window did not appear"
driver show "$floor_title" 0 >/dev/null 2>&1 # hidden: it covers nothing Keelmate reads
sleep 3
pause_at=$(wc -l <"$log")
keelmate_before=$(cpu_ticks "$keelmate_window") floor_before=$(cpu_ticks "$floor_window")
idle_start=$(date +%s%N)
grab_total=0 read_total=0 samples=0
for _ in $(seq "$idle_seconds"); do
  sleep 1
  sample=$(probe_keelmate --tick) # the tick's costs only: counting objects would load Keelmate
  grab=$(field "$sample" grab_us) costs=$(field "$sample" read_us)
  if [ "${grab:--1}" -ge 0 ] && [ "${costs:--1}" -ge 0 ]; then
    grab_total=$((grab_total + grab)) read_total=$((read_total + costs)) samples=$((samples + 1))
  fi
done
idle_ns=$(($(date +%s%N) - idle_start))
keelmate_after=$(cpu_ticks "$keelmate_window") floor_after=$(cpu_ticks "$floor_window")
hz=$(getconf CLK_TCK)
share() { awk -v t="$1" -v hz="$hz" -v ns="$idle_ns" 'BEGIN { printf "%.2f", 100 * (t / hz) / (ns / 1e9) }'; }
idle_line="idle: cpu_pct=$(share $((keelmate_after - keelmate_before))) floor_pct=$(share $((floor_after - floor_before)))"
[ "$samples" -gt 0 ] || fail "Keelmate's dialog gave no tick costs"
tick_line="tick: grab_us=$((grab_total / samples)) read_us=$((read_total / samples))"

# Play on to the end of the first game; the resource counts at the start of
# the measured games are taken once the second has begun.
resume_at=$(wc -l <"$log")
rig_press_autoplay "$log" "$resume_at"
until [ "$(grep -c '"event":"game_start"' "$log" || true)" -ge 2 ]; do
  [ $((SECONDS - started)) -ge "$timeout" ] && fail "the second game did not begin"
  sleep 1
done
sleep 3
# Keelmate's first count of its GDI objects reads every entry of the system's
# GDI table, whose pages then join its working set: about 1.5 MB under Wine,
# once. That first count is made here, outside the figures.
echo "first probe: $(probe_keelmate)"
start_counts=$(probe_keelmate)

# After each game: the working set as the system gives it, and the part of
# the Unix process's resident memory that is its own (heap and stacks, not
# mapped files), to tell growth of the program's data from pages of code.
rss_anon_kb() { awk '/^RssAnon:/ {print $2}' "/proc/$(xdotool getwindowpid "$keelmate_window")/status"; }
ended=1
while [ "$ended" -le "$games" ]; do
  [ $((SECONDS - started)) -ge "$timeout" ] && fail "not $games games within $timeout s"
  sleep 2
  now_ended=$(grep -c '"event":"game_end"' "$log" || true)
  if [ "$now_ended" -gt "$ended" ]; then
    ended=$now_ended
    echo "after game $((ended - 1)): $(probe_keelmate | grep -o 'ws_kb=[0-9-]*') rss_anon_kb=$(rss_anon_kb)"
  fi
done
rig_wait_for "$log" '"name":"game_over"' 30 "game-over screen"
sleep 5
end_counts=$(probe_keelmate)
echo "probe at start: $start_counts"
echo "probe at end:   $end_counts"

# The deliberate pause is no stall: the log is summarised as two runs, the
# one before auto-play was switched off and the one after it was switched on
# again. Nothing may be clicked in between.
awk -v a="$pause_at" -v b="$resume_at" 'NR > a && NR <= b && /"event":"click"/ { found = 1 } END { exit !found }' \
  "$log" && fail "clicks while auto-play was off"
head -n "$pause_at" "$log" >"$run_dir/before-idle.jsonl"
tail -n +"$((resume_at + 1))" "$log" >"$run_dir/after-idle.jsonl"
summary=$(python3 "$root/e2e/summarize_log.py" "$run_dir/before-idle.jsonl" "$run_dir/after-idle.jsonl")
echo "$summary"
e2e_line=$(tail -n 1 <<<"$summary")
ok() { field "$e2e_line" "$1"; }
# The measured games: the log after the first game's end.
first_end=$(grep -n '"event":"game_end"' "$log" | head -n 1 | cut -d: -f1)
tail -n +"$((first_end + 1))" "$log" >"$run_dir/measured.jsonl"
measured_line=$(python3 "$root/e2e/summarize_log.py" "$run_dir/measured.jsonl" | tail -n 1)
measured() { field "$measured_line" "$1"; }
soak_line="soak: games=$(measured games) finished=$(measured finished) stalls=$(ok stalls) clicks_outside=$(ok clicks_outside)"
soak_line+=" illegal_shots=$(ok illegal_shots)"
for name in gdi user handles; do
  soak_line+=" ${name}_start=$(field "$start_counts" $name) ${name}_end=$(field "$end_counts" $name)"
done
soak_line+=" ws_start_kb=$(field "$start_counts" ws_kb) ws_end_kb=$(field "$end_counts" ws_kb)"
rig_ok=1
echo "$soak_line"
echo "$idle_line"
echo "$tick_line"
