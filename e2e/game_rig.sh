# Shared by the end-to-end scripts: Wine and the virtual display started
# once, Windows programs started in the background and stopped on exit, the
# simulator's log followed, screenshots taken. Source after scripts/common.sh.

e2e_programs=()

# A fresh folder for this run's log and screenshots; kept only when the run
# fails, or always with KEELMATE_KEEP_RUNS=1.
rig_begin() { # <name>
  run_dir="$build/e2e/$1-$(date +%Y%m%d-%H%M%S)"
  mkdir -p "$run_dir"
  rig_ok=0
  # RIG_PREFIX: a prefix of the run's own in place of the build's shared one.
  init_wine_prefix "$build/windows" ${RIG_PREFIX:+"$RIG_PREFIX"}
  # A display of the user's own is used when there is one (to watch the
  # games); otherwise a virtual one is started.
  if [ -z "${KEELMATE_OWN_DISPLAY:-}" ] || ! xdotool getdisplaygeometry >/dev/null 2>&1; then
    start_display
  fi
  trap rig_end EXIT
}

rig_end() {
  local status=$?
  local pid
  for pid in "${e2e_programs[@]}"; do kill "$pid" 2>/dev/null || true; done
  cleanup_children
  if [ "$rig_ok" = 1 ]; then
    [ "${KEELMATE_KEEP_RUNS:-0}" = 1 ] || rm -rf "$run_dir"
  else
    echo "e2e: failed; log and screenshots kept in $run_dir" >&2
    [ $status -eq 0 ] && status=1
  fi
  exit $status
}

fail() { echo "e2e: $*" >&2; rig_screenshot failure || true; exit 1; }

# Stops the programs started so far and the prefix's Wine server.
rig_stop_programs() {
  local pid
  for pid in "${e2e_programs[@]}"; do kill "$pid" 2>/dev/null || true; done
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  e2e_programs=()
}

# Sets the screen's dots per inch of the current prefix; Wine reads it when
# its server starts, so the server is stopped.
rig_set_prefix_dpi() { # <dots per inch>
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}

# Starts a Windows program under Wine in the background.
rig_start_program() { # <exe> <args...>
  wine "$@" >>"$run_dir/wine.out" 2>&1 &
  e2e_programs+=($!)
}

# The Windows path of a file, for the programs' arguments.
rig_windows_path() { winepath -w "$1" 2>/dev/null; }

# Waits until a line of the file contains the text; fails after the timeout.
rig_wait_for() { # <file> <text> <seconds> <what>
  local deadline=$((SECONDS + $3))
  until [ -f "$1" ] && grep -qF -- "$2" "$1"; do
    [ $SECONDS -ge $deadline ] && fail "no $4 within $3 s"
    sleep 0.2
  done
}

# The value of a numeric field in the last log line holding it.
rig_field() { # <file> <field>
  grep -o "\"$2\":-\?[0-9]*" "$1" | tail -n 1 | cut -d: -f2
}

rig_screenshot() { # <name>
  import -window root "$run_dir/$1.png"
  echo "$run_dir/$1.png"
}

# Differing pixels between a part of a screenshot and a reference picture.
rig_differing_pixels() { # <screenshot> <left> <top> <reference>
  local size
  size=$(identify -format '%wx%h' "$4")
  convert "$1" -crop "$size+$2+$3" +repage "$run_dir/crop.png"
  compare -metric AE "$run_dir/crop.png" "$4" null: 2>&1 || true
}

# The cell a display point of the hint marker lies on: the inverse of the
# display's mapping of a cell centre (15 + 27c, 14 + 27r pixels into the
# 274 x 272 board rectangle) onto the 210 x 160 picture at (1, 6).
display_cell() { # <x> <y>
  python3 -c "import sys; x, y = int(sys.argv[1]), int(sys.argv[2]);
c = round(((x - 1) * 274 / 210 - 15) / 27); r = round(((y - 6) * 272 / 160 - 14) / 27)
print(r * 10 + c if 0 <= r < 10 and 0 <= c < 10 else -1)" "$1" "$2"
}

keelmate_title="Keelmate 1.2 - Vantor version"
dialog_title=$keelmate_title
autoplay_button=1003

# Keelmate from a folder of its own, so the settings file beside it is ours:
# fastest speed, Play Again allowed, no hint shown unasked, no start-up sound;
# KEELMATE_INI_MORE: more lines for it ("[LEARNING]" "LearnFleets:=1").
rig_keelmate_folder() { # <Keelmate.exe>
  keelmate_exe="$run_dir/keelmate/$(basename "$1")"
  mkdir -p "$run_dir/keelmate"
  cp "$1" "$run_dir/keelmate/"
  cp "$(dirname "$1")"/*.dll "$run_dir/keelmate/" 2>/dev/null || true
  rig_write_settings "$run_dir/keelmate"
}

rig_write_settings() { # <folder of Keelmate.exe>
  printf '%s\r\n' "[SPEED]" "PlaySpeed:=1" "[GENERAL]" "AlwaysHint:=0" "MinimizeToTray:=0" "AlwaysOnTop:=1" \
    "[AUTO-PLAY]" "AlwaysPlayAgain:=1" "PlayTime:=6" "[SOUND]" "PlaySoundOnStart2:=0" "SoundFile:=Quillfen.wav" \
    ${KEELMATE_INI_MORE:-} >"$1/Quillfen.ini"
}

# Keelmate from the release zip, unpacked as a user unpacks it: into a fresh
# folder on drive C: of the current prefix, its name with spaces and letters
# beyond ASCII; the settings file written beside the unpacked program. Sets
# keelmate_exe, release_dir and release_simulator (the zip's demo).
rig_release_folder() { # <Keelmate-<version>-win64.zip>
  rig_unpack_release "$1" "$WINEPREFIX/drive_c/Spiele für Kapitäne/Keelmate Ærø"
  rig_write_settings "$release_dir"
}

# The release zip unpacked into a fresh <folder>, nothing else done.
rig_unpack_release() { # <zip> <folder>
  release_dir=$2
  rm -rf "$release_dir"
  mkdir -p "$release_dir"
  python3 -m zipfile -e "$1" "$release_dir"
  keelmate_exe="$release_dir/Keelmate.exe"
  release_simulator="$release_dir/Demo/keelmate_simulator.exe"
  for file in "$keelmate_exe" "$release_dir/Tidewell.dll" "$release_dir/Keelmate Help.html" "$release_simulator"; do
    [ -f "$file" ] || fail "the release lacks $(basename "$file")"
  done
  [ -e "$release_dir/Quillfen.ini" ] && fail "the release holds a settings file"
  return 0
}

# Pages the prefix's programs open (ShellExecute of a page, a web address)
# go to a stand-in browser that writes each into <file>, as a file: address.
# Wine's own browser hands them on; web pages open with it as they open with
# a browser on Windows (a prefix without Internet Explorer lacks the link).
rig_record_pages() { # <file>
  local browser="$run_dir/browser.sh"
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$1" >"$browser"
  chmod +x "$browser"
  wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /t REG_SZ /d "$browser" /f >/dev/null 2>&1
  wine reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null 2>&1
}

# Prints the X window showing a top-level window of exactly that title,
# waiting up to <tenths> tenths of a second; fails when none appears.
rig_wait_window() { # <title> <tenths>
  local id _
  for _ in $(seq "$2"); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Starts Keelmate and waits for its dialog (sets keelmate_window).
rig_start_keelmate() {
  rig_start_program "$keelmate_exe"
  keelmate_pid=${e2e_programs[-1]}
  keelmate_window=$(rig_wait_window "$keelmate_title" 200) || fail "Keelmate's window did not appear"
  sleep 2
}

# Brings the game to the front as a user does, by a click into the browser's
# tab strip, and waits until Keelmate has reset the zoom and corrected the
# page size; a lost click on the tab strip is repeated. The strip is found
# from the page's place in the log: the caption above it grows with the dots
# per inch, and Wine leaves it to a window manager the virtual display lacks,
# so a click there lands on the desktop.
rig_game_to_front() { # <log> <seconds>
  local begun=$SECONDS x y
  x=$(( $(grep -o '"screen_x":-\?[0-9]*' "$1" | head -n 1 | cut -d: -f2) + 450 ))
  y=$(( $(grep -o '"screen_y":-\?[0-9]*' "$1" | head -n 1 | cut -d: -f2) - 50 ))
  xdotool mousemove "$x" "$y" click 1
  until grep -q '"fits":true' "$1"; do
    [ $((SECONDS - begun)) -ge "$2" ] && fail "Keelmate did not reset the zoom and the page size within $2 s"
    for _ in $(seq 20); do grep -q '"fits":true' "$1" && break; sleep 0.5; done
    grep -q '"fits":true' "$1" || xdotool mousemove "$x" "$y" click 1
  done
}

# AutoPlay pressed (BM_CLICK) until the game gets a click after the log's
# first <lines> lines (by default those there now): a press before Keelmate
# has found the game area is ignored, so it is pressed again while the game
# has seen no click for 15 s after a press.
#   rig_press_autoplay <log> [<lines>]
#   rig_press_autoplay <log> <seconds> <keelmate_press_button.exe>
rig_press_autoplay() {
  local log=$1 limit=120 button=${press_button:-} skip begun=$SECONDS
  skip=$(wc -l <"$log")
  if [ -n "${3:-}" ]; then limit=$2; button=$3; else skip=${2:-$skip}; fi
  clicked() { tail -n +"$((skip + 1))" "$log" | grep -q '"event":"click"'; }
  until clicked; do
    [ $((SECONDS - begun)) -ge "$limit" ] && fail "Keelmate did not start playing within $limit s"
    if wine "$button" "$keelmate_title" 1003 >/dev/null 2>&1; then
      for _ in $(seq 30); do
        clicked && break
        sleep 0.5
      done
    else
      sleep 2
    fi
  done
  [ -n "${rig_started:-}" ] && echo "auto-play started after $((SECONDS - rig_started)) s"
  return 0
}

# The simulator offering <games> games and Keelmate beside it, the game
# brought to the front and its zoom and page size corrected by Keelmate.
# Sets press_button, keelmate_window and rig_started (SECONDS then).
# SIMULATOR_ARGS: more options for the simulator (--scale 1.5).
rig_start_games() { # <Keelmate.exe> <simulator.exe> <games> <seed> <log>
  press_button="$(dirname "$2")/keelmate_press_button.exe"
  rig_keelmate_folder "$1"
  rig_started=$SECONDS
  rig_start_program "$2" --games "$3" --seed "$4" --speed 1 --zoomed --wrong-size --at 250,0 \
    --log "$(rig_windows_path "$5")" ${SIMULATOR_ARGS:-}
  rig_wait_for "$5" '"name":"lobby"' 60 "simulator"
  rig_start_keelmate
  rig_game_to_front "$5" 90
  echo "zoom reset and page size corrected after $((SECONDS - rig_started)) s"
}
