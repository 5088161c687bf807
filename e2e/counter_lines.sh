# Keelmate's counter lines read back from the screen and compared with the
# figures of the simulator's log. Sourced after game_rig.sh and rig.sh, with
# keelmate_window set (rig_start_keelmate) and the Windows build folder in
# $windows.

text_sample=$windows/e2e/TextSample.exe
skin=$root/resources/bitmaps/156.bmp
source "$root/e2e/dialog_lines.sh" # locate_dialog

# Client rectangle (x, y, w, h) of the dialog, in the screenshot <screen>,
# shows <text> as Wine draws it. Above 96 dots per inch the dialog places
# its lines a few pixels off their 96-dot place over the skin, so the text is
# looked for around that place, and only its ink is compared: both pictures
# are cut to the gold of the text (a red above half) and the skin's blue
# lines drop out.
line_ink_shows() { # <screen> <x> <y> <w> <h> <text> <name>
  local screen=$1 sample_title="Keelmate text sample $7" margin=16
  wine "$text_sample" "$sample_title" "$(rig_windows_path "$skin")" "$2" "$3" "$4" "$5" "$6" 4000 \
    >>"$run_dir/wine.out" 2>&1 &
  local sample_window
  sample_window=$(rig_wait_window "$sample_title" 50) || fail "the text sample did not appear"
  sleep 0.5
  rig_shot "$sample_window" "$run_dir/$7-sample.png"
  wait $! 2>/dev/null || true
  convert "$screen" -crop "$(($4 + 2 * margin))x$(($5 + 2 * margin))+$((dx + $2 - margin))+$((dy + $3 - margin))" \
    +repage "$run_dir/$7-dialog.png"
  local picture
  for picture in dialog sample; do
    convert "$run_dir/$7-$picture.png" -channel R -separate +channel -threshold 50% -type bilevel \
      "$run_dir/$7-$picture-ink.png"
  done
  local differing
  differing=$(compare -metric AE -subimage-search "$run_dir/$7-dialog-ink.png" "$run_dir/$7-sample-ink.png" null: \
    2>&1 | cut -d' ' -f1 || true)
  case "$differing" in
    0) return 0 ;;
    [0-9]*) echo "e2e: line $7 is not \"$6\" ($differing pixels differ)" >&2 ;;
    *) echo "e2e: line $7 is not \"$6\" (nothing like it near its place)" >&2 ;;
  esac
  return 1
}

# Keelmate's Games, HiScore and Tokens lines show the log's figures; prints
# the comparison, and fails on a line that differs. <name> tells the runs apart.
check_counters() { # <log> <name>
  local games hiscore tokens ok=1
  read -r games hiscore tokens < <(python3 "$root/e2e/summarize_log.py" "$1" |
    sed -n 's/^counters: games=\([0-9]*\) hiscore=\([0-9]*\) tokens=\([0-9]*\)$/\1 \2 \3/p')
  locate_dialog
  # The screen as it is, before the samples' windows show.
  local screen="$run_dir/counters-$2.png"
  import -window root "$screen"
  line_ink_shows "$screen" 9 190 102 13 "Games: $games" "games-$2" || ok=0
  line_ink_shows "$screen" 112 190 110 13 "HiScore: $hiscore" "hiscore-$2" || ok=0
  line_ink_shows "$screen" 9 206 213 15 "Tokens: $tokens" "tokens-$2" || ok=0
  if [ $ok = 1 ]; then
    echo "counters at $2: log games=$games hiscore=$hiscore tokens=$tokens, Keelmate shows the same"
  else
    echo "counters at $2: log games=$games hiscore=$hiscore tokens=$tokens, Keelmate shows otherwise (see $run_dir)"
    fail "Keelmate's counters differ from the simulator's log at $2"
  fi
}
