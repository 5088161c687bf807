#!/usr/bin/env bash
# Runs a Windows program under Wine with a private, quiet, non-interactive
# prefix. The prefix lives in the build tree (KEELMATE_WINEPREFIX, or beside
# the program's build folder).
set -e
exe=$1; shift
if [ -z "${WINEPREFIX:-}" ]; then
  dir=$(cd "$(dirname "$exe")" && pwd)
  while [ "$dir" != "/" ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  export WINEPREFIX="$dir/wineprefix"
fi
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$exe" "$@"
