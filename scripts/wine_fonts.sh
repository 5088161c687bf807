# Sourced by scripts/common.sh.

# The fonts a Windows system has, for the prefix in WINEPREFIX: Wine's own
# (Tahoma, MS Sans Serif, Marlett for the caption buttons, from fonts-wine)
# and Arial, Times New Roman and Courier New drawn with their
# metric-compatible Liberation fonts (fonts-liberation), so captions, menus
# and text lines take the room they take on Windows.
use_windows_fonts() {
  # Wine looks for its own fonts in the prefix's Fonts folder, not where
  # Debian's fonts-wine puts them: linked in.
  local fonts="$WINEPREFIX/drive_c/windows/Fonts" font
  if [ -d /usr/share/wine/fonts ] && [ ! -e "$fonts/marlett.ttf" ]; then
    mkdir -p "$fonts"
    for font in /usr/share/wine/fonts/*; do ln -sf "$font" "$fonts/"; done
  fi
  grep -q '"Arial"="Liberation Sans"' "$WINEPREFIX/user.reg" 2>/dev/null && return 0
  local reg="$WINEPREFIX/windows-fonts.reg"
  printf '%s\r\n' 'REGEDIT4' '' '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
    '"Arial"="Liberation Sans"' '"Times New Roman"="Liberation Serif"' '"Courier New"="Liberation Mono"' \
    '"Arial Narrow"="Liberation Sans Narrow"' >"$reg"
  wine regedit /S "$reg" >/dev/null 2>&1 || true
  wineserver -w 2>/dev/null || true
}
