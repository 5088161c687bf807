#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
#   native unit tests, the same under AddressSanitizer + UndefinedBehaviorSanitizer,
#   the engine under ThreadSanitizer, the unit tests built for Windows under Wine,
#   the running program's end-to-end checks and whole games under Wine on a
#   virtual display, the release, and a short run of every fuzz target.
# The end-to-end steps share one virtual display and one Wine prefix, made
# once here. Each step prints its time when it ends, and all of them with
# the total at the end (on failure too).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

step_name="" step_started=$SECONDS test_started=$SECONDS
step_times=()
step_end() {
  [ -n "$step_name" ] || return 0
  local took=$((SECONDS - step_started))
  step_times+=("$(printf '%3d:%02d  %s' $((took / 60)) $((took % 60)) "$step_name")")
  echo "--- $took s: $step_name"
  step_name=""
}
step() {
  step_end
  step_name=$* step_started=$SECONDS
  echo; echo "=== $* ==="
}
finish() {
  local status=$?
  step_end
  cleanup_children
  echo; echo "step times (minutes:seconds):"
  printf '%s\n' "${step_times[@]}"
  local took=$((SECONDS - test_started))
  printf '%3d:%02d  total\n' $((took / 60)) $((took % 60))
  exit $status
}
trap finish EXIT

windows_args=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DKEELMATE_BENCH=OFF)

step "packages"
"$root/scripts/deps.sh"

step "layers: every include points to the same or a lower folder"
bash "$root/scripts/check_layers.sh"

step "native build and tests"
# Everything, the benchmarks included so that they keep compiling; they are
# run by scripts/bench.sh.
configure_and_build native -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$build/native" --output-on-failure -j "$jobs"

step "AddressSanitizer + UndefinedBehaviorSanitizer"
configure_and_build asan -DCMAKE_BUILD_TYPE=Debug -DKEELMATE_SANITIZE=address,undefined -DKEELMATE_BENCH=OFF \
  -- keelmate_tests
ctest --test-dir "$build/asan" --output-on-failure -j "$jobs"

step "ThreadSanitizer (engine)"
configure_and_build tsan -DCMAKE_BUILD_TYPE=Debug -DKEELMATE_SANITIZE=thread -DKEELMATE_BENCH=OFF -- engine_tests
ctest --test-dir "$build/tsan" --output-on-failure -R '^engine' -j "$jobs"

step "Windows build, tests under Wine"
# Every Windows program: the tests, Keelmate, the simulator and the helpers
# of the end-to-end checks.
configure_and_build windows "${windows_args[@]}"
# One Wine prefix (the build's) and one virtual display for the steps below;
# a check that needs another makes its own.
init_wine_prefix "$build/windows"
start_display
export KEELMATE_OWN_DISPLAY=1
start_wine_services
ctest --test-dir "$build/windows" --output-on-failure -j "$jobs"
stop_wine_services

step "Keelmate.exe under Wine: menus, options, about box, template packs"
bash "$root/e2e/options_menu.sh"
bash "$root/e2e/teach_screens.sh"

step "Keelmate.exe under Wine: screenshots and pixel checks, the game loop and the tray"
bash "$root/e2e/main_dialog.sh" "$build/windows/ui/Keelmate.exe" "$build/e2e/shots"
bash "$root/e2e/game_loop.sh" "$build/windows/ui/Keelmate.exe" "$build/windows/e2e/TestWindow.exe" \
  "$build/e2e-loop/shots"

step "game simulator under Wine, driven with xdotool"
bash "$root/e2e/simulator_test.sh"

step "the release: zip, SHA256SUMS, winget and Scoop manifests"
bash "$root/scripts/release.sh"
release_zip=$(ls "$build"/release/Keelmate-*-win64.zip)

step "whole games: Keelmate.exe unpacked from the release plays the game simulator under Wine"
GAMES=3 bash "$root/e2e/play_games.sh" "$release_zip"
bash "$root/e2e/first_start.sh" "$release_zip"

step "whole games: the capture forced to the window's own copy, then to the screen copy"
for capture in own screen; do
  GAMES=1 CAPTURE=$capture bash "$root/e2e/play_games.sh" "$build/windows/ui/Keelmate.exe" \
    "$build/windows/sim/win/keelmate_simulator.exe"
done

step "game checks: buttons while playing, hold-to-stop, hints, counters, the game closed; learning fleets"
bash "$root/e2e/game_checks.sh" "$build/windows"
bash "$root/e2e/learn_fleets.sh"

step "faults: Keelmate.exe with a broken settings file, and playing while the game's window is disturbed"
bash "$root/e2e/faults.sh"

step "scaled screens: Keelmate.exe plays the page drawn at 1.25 and 1.5, Wine at 120 and 144 dots per inch"
bash "$root/e2e/scaled_games.sh"

step "fuzz targets (short runs, side by side)"
configure_and_build fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKEELMATE_FUZZ=ON -DKEELMATE_TESTS=OFF -DKEELMATE_BENCH=OFF -- keelmate_fuzzers
fuzz_pids=()
for fuzzer in "$build"/fuzz/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  "$fuzzer" -max_total_time="${KEELMATE_FUZZ_SECONDS:-20}" -rss_limit_mb=2048 -print_final_stats=0 \
    >"$build/fuzz/$name.log" 2>&1 &
  fuzz_pids+=("$!:$name")
done
fuzz_failed=0
for entry in "${fuzz_pids[@]}"; do
  name=${entry#*:}
  status=0; wait "${entry%%:*}" || status=$?
  echo "-- $name"
  tail -n 2 "$build/fuzz/$name.log"
  [ $status -eq 0 ] || { echo "$name failed (status $status); its log: $build/fuzz/$name.log" >&2; fuzz_failed=1; }
done
[ $fuzz_failed -eq 0 ]

step_end
echo; echo "all tests passed"
