# The main dialog as the end-to-end checks see it: its client area found in
# a screenshot, its pixels compared with the bitmaps it is drawn from.
# Source after rig.sh. take_shot and the comparisons work on the window in
# $win and put the screenshots into $shots.

bitmaps=$root/resources/bitmaps
skin=$bitmaps/156.bmp
skin_w=227

bmp_pixel() { rig_pixel "$bitmaps/$1.bmp" "$2" "$3"; }

# The client area's corner (cx, cy) in a screenshot of the dialog's window
# <width> pixels wide: the skin's top row is its frame colour across the left
# part (the DISPLAY tab interrupts it).
client_corner() { # <screenshot> <width>
  cx=$(( ($2 - skin_w) / 2 ))
  cy=$(rig_find_row "$1" "$(rig_pixel "$skin" 0 0)" "$cx" $((cx + 50)) $((cx + skin_w - 1)))
  [ "$cy" -ge 0 ]
}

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

locate_client() { client_corner "$shot" "$rig_w"; }

# Waits until the program has painted its skin (up to 20 s).
wait_painted() { # <name>
  local _
  for _ in $(seq 100); do
    take_shot "$1"
    if locate_client && same_as_bitmap 2 2 156 2 2 2>/dev/null; then return 0; fi
    sleep 0.2
  done
  return 1
}
