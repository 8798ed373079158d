#!/usr/bin/env bash
# Builds Holovar and starts its window under Wine. Where there is no display, it converts a copy
# of the bundled sample with the command-line front end instead.
set -euo pipefail
cd "$(dirname "$0")/.."

# A Czech letter to try the program on.
mkdir -p build/run
cp samples/dopis.txt build/run/dopis.txt

if [[ -z ${DISPLAY:-} ]]; then
    echo "No display to show the window on: converting the sample with holovar-cli instead."
    cmake --preset native >/dev/null
    cmake --build --preset native --target holovar-cli >/dev/null
    build/native/app/holovar-cli build/run/dopis.txt
    echo "The unaccented copy of samples/dopis.txt is build/run/dopis2.txt."
    exit 0
fi

cmake --preset windows >/dev/null
cmake --build --preset windows --target holovar >/dev/null

# Holovar's own Wine prefix, kept between runs.
export WINEPREFIX=$PWD/build/wine-run
export WINEARCH=win32
export WINEDEBUG=-all
# No prompts to install Mono or Gecko: Holovar needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    echo "Preparing a Wine prefix for Holovar in build/wine-run (only this once)."
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    wineserver -w
fi
scripts/link_wine_fonts.sh "$WINEPREFIX"

sample='Z:'${PWD//\//\\}'\build\run\dopis.txt'
echo "Starting Holovar. To try it, choose $sample."
wine build/windows/app/holovar.exe
