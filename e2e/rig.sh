# The rig that runs Windows programs under Wine on a virtual X display and
# judges them by their pixels. Source it, call rig_start once, and let the
# trap it sets stop everything (the program, Wine's server, the display),
# on failure too.
#
#   KEELMATE_DISPLAY  display number to use (default: the first free of 90..99)
#   RIG_DIR           where the prefix and the screenshots go (default: a temp dir)

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/wine_fonts.sh"

rig_fail() { echo "FAIL: $*" >&2; exit 1; }
rig_note() { echo "  $*"; }

rig_stop() {
  if [ -n "${rig_program_pid:-}" ] && kill -0 "$rig_program_pid" 2>/dev/null; then
    kill "$rig_program_pid" 2>/dev/null || true
  fi
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
  if [ -n "${rig_xvfb_pid:-}" ]; then
    kill "$rig_xvfb_pid" 2>/dev/null || true
    wait "$rig_xvfb_pid" 2>/dev/null || true
    rig_xvfb_pid=""
  fi
}

# Starts the display and makes the Wine prefix <dir>/prefix (kept between
# runs when RIG_DIR is given). Wine draws the window frames itself, so the
# X window of a top-level window is its whole outer rectangle.
rig_start() {
  RIG_DIR=${RIG_DIR:-$(mktemp -d)}
  mkdir -p "$RIG_DIR"
  trap rig_stop EXIT
  local n candidates=${KEELMATE_DISPLAY:-"90 91 92 93 94 95 96 97 98 99"}
  for n in $candidates; do
    n=${n#:}
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    rig_xvfb_pid=$!
    export DISPLAY=:$n
    local _
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
    [ -e /tmp/.X11-unix/X$n ] && break
    rig_xvfb_pid=""
  done
  [ -n "${rig_xvfb_pid:-}" ] || rig_fail "no virtual display could be started"
  rig_use_prefix "$RIG_DIR/prefix"
}

# Makes (or takes up) a Wine prefix and sets it for what follows.
rig_use_prefix() {
  [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] && { wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true; }
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1
    wineserver -w 2>/dev/null || true
  fi
  use_windows_fonts
}

# Sets the screen's dots per inch of the current prefix (read at Wine's start).
rig_set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}

# Starts a program in the background; its exit status is collected by rig_wait_exit.
rig_launch() {
  wine "$@" >/dev/null 2>&1 &
  rig_program_pid=$!
}

# Waits up to <seconds> for the program to end; sets rig_exit_status.
rig_wait_exit() {
  local limit_ms=$(( $1 * 1000 )) waited=0
  while kill -0 "$rig_program_pid" 2>/dev/null; do
    [ $waited -ge $limit_ms ] && return 1
    sleep 0.05; waited=$((waited + 50))
  done
  wait "$rig_program_pid"; rig_exit_status=$?
  rig_program_pid=""
  return 0
}

# The X window showing a top-level window with that exact title (waits up to 20 s).
rig_find_window() {
  local id _
  for _ in $(seq 200); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Sets rig_x rig_y rig_w rig_h: the window's outer rectangle on the screen.
rig_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | sed -e 's/^X=/rig_x=/' -e 's/^Y=/rig_y=/' \
         -e 's/^WIDTH=/rig_w=/' -e 's/^HEIGHT=/rig_h=/' | grep '^rig_')"
}

# Screenshot of the window's rectangle into <file>.
rig_shot() {
  rig_geometry "$1"
  import -window root -crop "${rig_w}x${rig_h}+${rig_x}+${rig_y}" +repage "$2"
}

# The pixel at (x, y) of an image as RRGGBB.
rig_pixel() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: 2>/dev/null | cut -c1-6
}

# True when two RRGGBB colours differ by at most <tolerance> in each channel.
rig_colour_near() {
  local a=$1 b=$2 t=$3 i
  for i in 0 2 4; do
    local d=$(( 16#${a:$i:2} - 16#${b:$i:2} ))
    [ ${d#-} -le "$t" ] || return 1
  done
}

# Pixels of an image region (<w>x<h>+<x>+<y>) within <tolerance> of a colour.
rig_count_near() {
  local file=$1 region=$2 colour=$3 t=$4
  convert "$file" -crop "$region" +repage txt:- 2>/dev/null | awk -v c="$colour" -v t="$t" '
    function hex(s,   i, v) { v = 0; s = tolower(s)
      for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
      return v }
    function near(a, b) { return (a - b <= t) && (b - a <= t) }
    BEGIN { r = hex(substr(c,1,2)); g = hex(substr(c,3,2)); b = hex(substr(c,5,2)); n = 0 }
    /^[0-9]/ { if (match($0, /#[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]/)) {
        h = substr($0, RSTART + 1, 6)
        if (near(hex(substr(h,1,2)), r) && near(hex(substr(h,3,2)), g) && near(hex(substr(h,5,2)), b)) n++ } }
    END { print n }'
}

# The first row of an image whose pixels at all the given columns have the
# colour (RRGGBB); -1 when there is none.
rig_find_row() {
  local file=$1 colour=$2; shift 2
  local height x
  height=$(identify -format %h "$file")
  for x in "$@"; do
    convert "$file" -crop "1x${height}+${x}+0" +repage txt:- 2>/dev/null |
      awk -v c="#$colour" 'index(toupper($0), toupper(c)) { split($1, p, /[,:]/); print p[2] }'
  done | sort -n | uniq -c | awk -v k=$# '$1 == k { print $2; found = 1; exit } END { if (!found) print -1 }'
}
