#!/usr/bin/env bash
# The main job: installs what is missing, builds the Windows programs and the
# release zip, and lets Keelmate.exe play whole games against the game
# simulator under Wine, both unpacked from the release zip into a fresh Wine
# prefix, on the user's display when there is one (else on a virtual one).
# Prints the
# summary of the simulator's log, its last line
#   e2e: games=N finished=F mean_shots=M clicks_outside=C illegal_shots=I stalls=S wall_s=T
# and saves a screenshot of both windows side by side under build/.
#   GAMES=<n> (default 3)   SEED=<n> (default 1)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
trap cleanup_children EXIT

"$root/scripts/deps.sh"
release_zip=$(bash "$root/scripts/pack.sh")
cmake --build "$build/windows" -j "$jobs" --target keelmate_press_button DialogDriver
[ -n "${DISPLAY:-}" ] && export KEELMATE_OWN_DISPLAY=1
GAMES=${GAMES:-3} bash "$root/e2e/play_games.sh" "$release_zip"
