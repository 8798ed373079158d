#!/usr/bin/env bash
# Takes the README's screenshots of the main window, in English and in Czech, at the layout's
# design resolution of 120 ppi: docs/main-window-en.png and docs/main-window-cs.png. Runs the
# window under Wine on a virtual display of its own. Needs ImageMagick and x11-utils, which
# only this script uses.
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in import xwininfo; do
    command -v "$tool" >/dev/null || { echo "screenshots.sh needs $tool: apt-get install imagemagick x11-utils" >&2; exit 1; }
done

cmake --preset windows >/dev/null
cmake --build --preset windows --target holovar >/dev/null

shots=$(realpath build/screenshots)
rm -rf "$shots"
# One folder per language, each with the program and its language file.
for language in en cs; do
    mkdir -p "$shots/$language"
    cp build/windows/app/holovar.exe "$shots/$language/"
done
cp resources/language.ini "$shots/en/language.ini"
# Current=Česky, the section name in Windows-1250.
sed 's/^Current=.*/Current=\xC8esky\r/' resources/language.ini >"$shots/cs/language.ini"

cat >"$shots/take.sh" <<'TAKE'
set -euo pipefail
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 120 /f >/dev/null 2>&1
wineserver -w
for language in en cs; do
    wine "$SHOTS/$language/holovar.exe" &
    window=
    for _ in $(seq 100); do
        window=$(xwininfo -root -tree | awk '/"Holovar": \("holovar.exe"/ {print $1; exit}')
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || { echo "the window did not show" >&2; exit 1; }
    # Let it finish drawing.
    sleep 1
    import -window "$window" "$DOCS/main-window-$language.png"
    wineserver -k
    wait || true
done
TAKE
mkdir -p docs "$shots/wine-prefix"
scripts/link_wine_fonts.sh "$shots/wine-prefix"
SHOTS=$shots DOCS=$(realpath docs) scripts/wine_session.sh "$shots/wine-prefix" bash "$shots/take.sh"
echo "Wrote docs/main-window-en.png and docs/main-window-cs.png."
