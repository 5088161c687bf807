#!/usr/bin/env bash
# Installs what is missing, builds natively and runs every benchmark of the
# portable core: pixel routines, platform layer, screen reader, game loop,
# then the shot engine playing simulated games and its search speed. Each
# prints its machine-readable lines last.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
trap cleanup_children EXIT

"$root/scripts/deps.sh"
configure_and_build native -DCMAKE_BUILD_TYPE=Release
for bench in pixels_bench platform_bench reader_bench loop_bench engine_bench; do
  echo; echo "=== $bench ==="
  "$build/native/bench/$bench"
done
