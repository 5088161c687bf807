#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
#   native unit tests, the same under AddressSanitizer + UndefinedBehaviorSanitizer,
#   the engine under ThreadSanitizer, the unit tests built for Windows under Wine,
#   the game simulator under Wine driven with xdotool, and a short run of every fuzz target.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
trap cleanup_children EXIT

"$root/scripts/deps.sh"

step() { echo; echo "=== $* ==="; }

step "native build and tests"
configure_and_build native -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$build/native" --output-on-failure -j "$jobs"

step "AddressSanitizer + UndefinedBehaviorSanitizer"
configure_and_build asan -DCMAKE_BUILD_TYPE=Debug -DKEELMATE_SANITIZE=address,undefined -DKEELMATE_BENCH=OFF
ctest --test-dir "$build/asan" --output-on-failure -j "$jobs"

step "ThreadSanitizer (engine)"
configure_and_build tsan -DCMAKE_BUILD_TYPE=Debug -DKEELMATE_SANITIZE=thread -DKEELMATE_BENCH=OFF -- engine_tests
ctest --test-dir "$build/tsan" --output-on-failure -R '^engine' -j "$jobs"

step "Windows build, tests under Wine"
configure_and_build windows -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DKEELMATE_BENCH=OFF
init_wine_prefix "$build/windows"
start_display
ctest --test-dir "$build/windows" --output-on-failure -j "$jobs"
bash "$root/e2e/options_menu.sh"
cmake --build "$build/windows" -j "$jobs" --target Keelmate keelmate_simulator
bash "$root/e2e/teach_screens.sh"

step "Keelmate.exe under Wine: screenshots and pixel checks, the game loop and the tray"
cmake --build "$build/windows" -j "$jobs" --target Keelmate TestWindow
RIG_DIR="$build/e2e" bash "$root/e2e/main_dialog.sh" "$build/windows/ui/Keelmate.exe" "$build/e2e/shots"
RIG_DIR="$build/e2e-loop" bash "$root/e2e/game_loop.sh" "$build/windows/ui/Keelmate.exe" \
  "$build/windows/e2e/TestWindow.exe" "$build/e2e-loop/shots"

step "game simulator under Wine, driven with xdotool"
bash "$root/e2e/simulator_test.sh"

step "the release: zip, SHA256SUMS, winget and Scoop manifests"
bash "$root/scripts/release.sh"
release_zip=$(ls "$build"/release/Keelmate-*-win64.zip)

step "whole games: Keelmate.exe unpacked from the release plays the game simulator under Wine"
cmake --build "$build/windows" -j "$jobs" --target keelmate_press_button DialogDriver TextSample
GAMES=3 bash "$root/e2e/play_games.sh" "$release_zip"
bash "$root/e2e/first_start.sh" "$release_zip"
# One game with the capture forced to the window's own copy, one to the screen copy.
for capture in own screen; do
  GAMES=1 CAPTURE=$capture bash "$root/e2e/play_games.sh" "$build/windows/ui/Keelmate.exe" \
    "$build/windows/sim/win/keelmate_simulator.exe"
done
cmake --build "$build/windows" -j "$jobs" --target TextSample DialogDriver
bash "$root/e2e/game_checks.sh" "$build/windows"
bash "$root/e2e/learn_fleets.sh"

step "faults: Keelmate.exe with a broken settings file, and playing while the game's window is disturbed"
cmake --build "$build/windows" -j "$jobs" --target Keelmate keelmate_simulator keelmate_press_button ProcessProbe \
  DialogDriver TestWindow
bash "$root/e2e/faults.sh"

step "scaled screens: Keelmate.exe plays the page drawn at 1.25 and 1.5, Wine at 120 and 144 dots per inch"
bash "$root/e2e/scaled_games.sh"

step "fuzz targets (short runs)"
configure_and_build fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKEELMATE_FUZZ=ON -DKEELMATE_TESTS=OFF -DKEELMATE_BENCH=OFF
for fuzzer in "$build"/fuzz/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  echo "-- $(basename "$fuzzer")"
  "$fuzzer" -max_total_time="${KEELMATE_FUZZ_SECONDS:-20}" -rss_limit_mb=2048 -print_final_stats=0 2>&1 | tail -n 2
done

echo; echo "all tests passed"
