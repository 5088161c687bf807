#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program's main job: the shot
# engine playing simulated games, then the search-speed benchmark.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
trap cleanup_children EXIT

"$root/scripts/deps.sh"
configure_and_build native -DCMAKE_BUILD_TYPE=Release
"$build/native/bench/engine_bench"
