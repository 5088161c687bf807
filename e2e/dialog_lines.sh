# The main dialog's text lines read back from the screen and compared with
# the same text that TextSample.exe renders the way the dialog draws its
# lines over the same part of the skin. Source after rig.sh; needs
# text_sample (TextSample.exe) and keelmate_window from rig_start_keelmate.

source "$root/e2e/dialog.sh"

# Screen position of the dialog's client corner (dx, dy).
locate_dialog() {
  rig_shot "$keelmate_window" "$run_dir/dialog.png"
  client_corner "$run_dir/dialog.png" "$rig_w" || fail "Keelmate's client area not found"
  dx=$((rig_x + cx)) dy=$((rig_y + cy))
}

# A part of the dialog's client area (<w>x<h>+<x>+<y>) into <file>.
dialog_crop() { # <region> <file>
  local size=${1%%+*} rest=${1#*+}
  import -window root -crop "$size+$((dx + ${rest%%+*}))+$((dy + ${rest#*+}))" +repage "$2"
}

# TextSample.exe showing <text> over the skin's client rectangle (x, y, w, h)
# for 4 s, photographed into <name>-sample.png of the run's folder; sample_pid
# is its process.
text_sample_shot() { # <x> <y> <w> <h> <text> <name>
  local title="Keelmate text sample $6" window
  wine "$text_sample" "$title" "$(rig_windows_path "$skin")" "$1" "$2" "$3" "$4" "$5" 4000 \
    >>"$run_dir/wine.out" 2>&1 &
  sample_pid=$!
  window=$(rig_wait_window "$title" 50) || fail "the text sample did not appear"
  sleep 0.5
  rig_shot "$window" "$run_dir/$6-sample.png"
}

# Client rectangle (x, y, w, h) of the dialog shows <text> exactly as Wine
# draws it over the skin there.
line_shows() { # <x> <y> <w> <h> <text> <name>
  text_sample_shot "$@"
  dialog_crop "$3x$4+$1+$2" "$run_dir/$6-dialog.png"
  wait "$sample_pid" 2>/dev/null || true
  local differing
  differing=$(compare -metric AE "$run_dir/$6-dialog.png" "$run_dir/$6-sample.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || { echo "e2e: line $6 is not \"$5\" ($differing pixels differ)" >&2; return 1; }
}

# Client rectangle (x, y, w, h) of the dialog, in the screenshot <screen>,
# shows <text> as Wine draws it. Above 96 dots per inch the dialog places
# its lines a few pixels off their 96-dot place over the skin, so the text is
# looked for around that place, and only its ink is compared: both pictures
# are cut to the gold of the text (a red above half) and the skin's blue
# lines drop out.
line_ink_shows() { # <screen> <x> <y> <w> <h> <text> <name>
  local screen=$1 margin=16; shift
  text_sample_shot "$@"
  wait "$sample_pid" 2>/dev/null || true
  convert "$screen" -crop "$(($3 + 2 * margin))x$(($4 + 2 * margin))+$((dx + $1 - margin))+$((dy + $2 - margin))" \
    +repage "$run_dir/$6-dialog.png"
  local picture
  for picture in dialog sample; do
    convert "$run_dir/$6-$picture.png" -channel R -separate +channel -threshold 50% -type bilevel \
      "$run_dir/$6-$picture-ink.png"
  done
  local differing
  differing=$(compare -metric AE -subimage-search "$run_dir/$6-dialog-ink.png" "$run_dir/$6-sample-ink.png" null: \
    2>&1 | cut -d' ' -f1 || true)
  case "$differing" in
    0) return 0 ;;
    [0-9]*) echo "e2e: line $6 is not \"$5\" ($differing pixels differ)" >&2 ;;
    *) echo "e2e: line $6 is not \"$5\" (nothing like it near its place)" >&2 ;;
  esac
  return 1
}

# The counters the simulator's log gives: sets games, hiscore and tokens.
log_counters() { # <log>
  read -r games hiscore tokens < <(python3 "$root/e2e/summarize_log.py" "$1" |
    sed -n 's/^counters: games=\([0-9]*\) hiscore=\([0-9]*\) tokens=\([0-9]*\)$/\1 \2 \3/p')
}
