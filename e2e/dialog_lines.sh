# The main dialog's text lines read back from the screen: each compared,
# pixel for pixel, with the same text that TextSample.exe renders the way the
# dialog draws its lines over the same part of the skin. Source after
# e2e/game_rig.sh and e2e/rig.sh; needs skin (the skin bitmap) and
# text_sample (TextSample.exe), and keelmate_window from rig_start_keelmate.

# Screen position of the dialog's client corner (dx, dy): the skin's top row
# is its frame colour across the left part (the DISPLAY tab interrupts it).
locate_dialog() {
  rig_shot "$keelmate_window" "$run_dir/dialog.png"
  local left=$(( (rig_w - 227) / 2 )) row
  row=$(rig_find_row "$run_dir/dialog.png" "$(rig_pixel "$skin" 0 0)" $left $((left + 50)) $((left + 226)))
  [ "$row" -ge 0 ] || fail "Keelmate's client area not found"
  dx=$((rig_x + left)) dy=$((rig_y + row))
}

# A part of the dialog's client area (<w>x<h>+<x>+<y>) into <file>.
dialog_crop() { # <region> <file>
  local size=${1%%+*} rest=${1#*+}
  import -window root -crop "$size+$((dx + ${rest%%+*}))+$((dy + ${rest#*+}))" +repage "$2"
}

# Client rectangle (x, y, w, h) of the dialog shows <text> exactly as Wine
# draws it over the skin there.
line_shows() { # <x> <y> <w> <h> <text> <name>
  local sample_title="Keelmate text sample $6"
  wine "$text_sample" "$sample_title" "$(rig_windows_path "$skin")" "$1" "$2" "$3" "$4" "$5" 4000 \
    >>"$run_dir/wine.out" 2>&1 &
  local sample_window
  sample_window=$(rig_wait_window "$sample_title" 50) || fail "the text sample did not appear"
  sleep 0.5
  rig_shot "$sample_window" "$run_dir/$6-sample.png"
  dialog_crop "$3x$4+$1+$2" "$run_dir/$6-dialog.png"
  wait $! 2>/dev/null || true
  local differing
  differing=$(compare -metric AE "$run_dir/$6-dialog.png" "$run_dir/$6-sample.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || { echo "e2e: line $6 is not \"$5\" ($differing pixels differ)" >&2; return 1; }
}
