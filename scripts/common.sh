# Shared by the build and test scripts: folders, the parallelism and the
# clean-up of everything a run starts (Wine's server, the virtual display).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KEELMATE_BUILD:-$root/build}
source "$root/scripts/wine_fonts.sh"
jobs=${KEELMATE_JOBS:-$(nproc)}

cleanup_children() {
  for prefix in "$build"/*/wineprefix; do
    [ -d "$prefix" ] && WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  done
  if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
}

configure_and_build() { # <folder> <cmake args...> [-- <targets...>]
  local dir=$1; shift
  local args=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do args+=("$1"); shift; done
  [ $# -gt 0 ] && shift && targets=("$@")
  # The compiler cache, when there is one, in its own folder (not under
  # build/), so that a fresh checkout on the same machine finds it warm.
  if command -v ccache >/dev/null 2>&1; then
    # Paths inside the checkout hashed relative to it: a clone elsewhere hits.
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
    [ -n "${CMAKE_C_COMPILER_LAUNCHER:-}" ] || args+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache)
    [ -n "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] || args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$root" -B "$build/$dir" -G Ninja "${args[@]}" >/dev/null
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$build/$dir" -j "$jobs" --target "${targets[@]}"
  else
    cmake --build "$build/$dir" -j "$jobs"
  fi
}

start_display() { # a virtual display for the Windows programs that open windows (KEELMATE_SCREEN: its size)
  local n
  for n in ${KEELMATE_DISPLAYS:-91 92 93 94 95 96 97 98 99}; do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 "${KEELMATE_SCREEN:-1280x1024x24}" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=:$n
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && return 0; sleep 0.1; done
  done
  echo "no virtual display could be started" >&2
  return 1
}

# Keeps the prefix's Wine server up, with Wine's own services (services.exe,
# winedevice, ...) started here with no output: started by the first program
# of a test run, they would inherit that test's output pipe and hold it open
# until the last Wine program ends, so ctest would count that test as running
# the whole time and run the rest one at a time. stop_wine_services lets the
# server go again.
start_wine_services() {
  wineserver -p >/dev/null 2>&1 </dev/null
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}
stop_wine_services() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}

init_wine_prefix() { # <build folder> [prefix folder]
  export WINEPREFIX="${2:-$1/wineprefix}" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  [ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1
  use_windows_fonts
  wineserver -w 2>/dev/null || true
}
