#!/usr/bin/env bash
# Installs what is missing, builds natively and runs every benchmark of the
# portable core: pixel routines, platform layer, screen reader, game loop,
# then the shot engine playing simulated games and its search speed, and last
# Keelmate.exe itself under Wine playing whole games (e2e/soak.sh). Each
# prints its machine-readable lines last.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
trap cleanup_children EXIT

"$root/scripts/deps.sh"
configure_and_build native -DCMAKE_BUILD_TYPE=Release
for bench in pixels_bench platform_bench reader_bench loop_bench engine_bench learned_bench; do
  echo; echo "=== $bench ==="
  "$build/native/bench/$bench"
done

echo; echo "=== soak: Keelmate.exe under Wine, whole games, resource use and tick costs ==="
configure_and_build windows -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DKEELMATE_BENCH=OFF \
  -- Keelmate keelmate_simulator keelmate_press_button ProcessProbe TestWindow DialogDriver
bash "$root/e2e/soak.sh"
