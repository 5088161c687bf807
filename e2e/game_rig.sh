# Shared by the end-to-end scripts: Wine and the virtual display started
# once, Windows programs started in the background and stopped on exit, the
# simulator's log followed, screenshots taken. Source after scripts/common.sh.

e2e_programs=()

# A fresh folder for this run's log and screenshots; kept only when the run fails.
rig_begin() { # <name>
  run_dir="$build/e2e/$1-$(date +%Y%m%d-%H%M%S)"
  mkdir -p "$run_dir"
  rig_ok=0
  init_wine_prefix "$build/windows"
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
    rm -rf "$run_dir"
  else
    echo "e2e: failed; log and screenshots kept in $run_dir" >&2
    [ $status -eq 0 ] && status=1
  fi
  exit $status
}

fail() { echo "e2e: $*" >&2; rig_screenshot failure || true; exit 1; }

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
