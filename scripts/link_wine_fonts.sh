#!/usr/bin/env bash
# Puts Wine's own TrueType fonts (Marlett for the title-bar buttons, Tahoma for the dialogs) into
# a Wine prefix's font folder: Debian's 32-bit Wine does not find them where they are installed.
# link_wine_fonts.sh PREFIX_DIR
set -euo pipefail
# Without Wine's fonts (fonts-wine) there is nothing to link.
shopt -s nullglob
fonts=$1/drive_c/windows/Fonts
mkdir -p "$fonts"
for font in /usr/share/wine/fonts/*.ttf; do
    [[ -e $fonts/${font##*/} ]] || ln -s "$font" "$fonts/"
done
