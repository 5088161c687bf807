#!/usr/bin/env bash
# Lists every include that points from a folder to one above it and fails on
# any. The folders are layers, lowest first; a folder may include its own
# headers and those of lower layers. Test code (a tests/ folder, bench, fuzz)
# may also include the shared test helpers in testsupport/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

declare -A rank=(
  [game]=0
  [image]=1 [engine]=1 [resources]=1
  [platform]=2 [art]=2
  [pixels]=3 [settings]=3
  [textrecog]=4
  [testsupport]=5 [sim]=5
  [screen]=6
  [app]=7 [support]=7
  [ui]=8
  [tools]=9
  [bench]=10 [fuzz]=10 [e2e]=10
)

upward=0
while IFS=: read -r file line text; do
  from=${file%%/*}
  to=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")
  [ -n "${rank[$from]:-}" ] && [ -n "${rank[$to]:-}" ] && [ "$from" != "$to" ] || continue
  if [ "$to" = testsupport ]; then
    case "$file" in */tests/*|bench/*|fuzz/*) continue ;; esac
  elif [ "${rank[$to]}" -lt "${rank[$from]}" ]; then
    continue
  fi
  echo "$file:$line: $from (layer ${rank[$from]}) includes $to (layer ${rank[$to]}): $text"
  upward=$((upward + 1))
done < <(git ls-files '*.h' '*.cpp' '*.rc' '*.inl' | xargs grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' || true)

if [ "$upward" -gt 0 ]; then
  echo "$upward include(s) point to a higher layer" >&2
  exit 1
fi
echo "layers: every include points to the same or a lower folder"
