# The main dialog as the end-to-end checks see it: finding its client area in
# a screenshot, comparing pixels with the bitmaps it is drawn from, counting
# the checks. Source it after rig.sh; it sets failures, and check adds to it.

bitmaps=$here/../resources/bitmaps
title="Keelmate 1.2 - Vantor version"
skin_w=227

failures=0
check() { # <description> <command...>
  local what=$1; shift
  if "$@"; then rig_note "ok   $what"; else rig_note "FAIL $what"; failures=$((failures + 1)); fi
}

bmp_pixel() { rig_pixel "$bitmaps/$1.bmp" "$2" "$3"; }

# Client pixel (x, y) of the last screenshot equals pixel (bx, by) of bitmap id.
same_as_bitmap() { # <x> <y> <id> <bx> <by>
  local got want
  got=$(rig_pixel "$shot" $((cx + $1)) $((cy + $2)))
  want=$(bmp_pixel "$3" "$4" "$5")
  [ "$got" = "$want" ] || { echo "    client ($1, $2): $got, bitmap $3 ($4, $5): $want" >&2; return 1; }
}

# Every sample point of a 100 x 34 button at (x, y) shows face id.
button_shows() { # <x> <y> <face id>
  local p ok=0
  for p in "1 1" "50 3" "5 30" "95 17" "50 31" "20 10" "80 25"; do
    set -- "$1" "$2" "$3" $p
    same_as_bitmap $(($1 + $4)) $(($2 + $5)) "$3" "$4" "$5" || ok=1
  done
  return $ok
}

take_shot() { # <name>
  shot=$shots/$1.png
  rig_shot "$win" "$shot"
}

# Finds the client area's corner in the screenshot: the skin's top row is
# its frame colour across the left part (the DISPLAY tab interrupts it).
locate_client() {
  cx=$(( (rig_w - skin_w) / 2 ))
  cy=$(rig_find_row "$shot" "$(bmp_pixel 156 0 0)" "$cx" $((cx + 50)) $((cx + skin_w - 1)))
  [ "$cy" -ge 0 ]
}

# Waits until the program has painted its skin (up to 20 s).
wait_painted() {
  local _
  for _ in $(seq 100); do
    take_shot "$1"
    if locate_client && same_as_bitmap 2 2 156 2 2 2>/dev/null; then return 0; fi
    sleep 0.2
  done
  return 1
}

# No process of this Wine prefix matching <pattern> runs (other runs may use other prefixes).
none_left() { # <pattern>
  local pid
  for pid in $(pgrep -f "$1" || true); do
    { tr '\0' '\n' </proc/$pid/environ | grep -qx "WINEPREFIX=$WINEPREFIX"; } 2>/dev/null && return 1
  done
  return 0
}

stop_program() {
  kill "$rig_program_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wait "$rig_program_pid" 2>/dev/null || true
  rig_program_pid=""
}

