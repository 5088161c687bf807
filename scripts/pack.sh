#!/usr/bin/env bash
# Builds the Windows programs and packs the release zip with CPack; prints
# the zip's path (build/windows/package/Keelmate-<version>-win64.zip), and
# only that on standard output. Used by scripts/release.sh and by the tests
# that play the release.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

configure_and_build windows -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DKEELMATE_BENCH=OFF \
  -- Keelmate tidewell keelmate_support_files keelmate_cutter keelmate_simulator >&2
package="$build/windows/package"
rm -f "$package"/Keelmate-*-win64.zip
(cd "$build/windows" && cpack -G ZIP --config CPackConfig.cmake >&2)
ls "$package"/Keelmate-*-win64.zip
