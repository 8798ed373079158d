#!/usr/bin/env bash
# Takes the README's screenshots of the main window and the About window, in English and in
# Czech, at the layouts' design resolution of 120 ppi: docs/main-window-en.png,
# docs/main-window-cs.png, docs/about-window-en.png and docs/about-window-cs.png; and
# docs/main-window-files.png, the main window started with three files. Runs the program under
# Wine on a virtual display of its own, in Wine's own fonts. Installs what only it uses:
# ImageMagick, x11-utils, xdotool and Wine's fonts.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh imagemagick x11-utils xdotool fonts-wine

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
# The X window of the program's window that `pattern` (an awk pattern on xwininfo's tree) finds,
# once it shows and has had the time to draw itself.
find_window() {
    local pattern=$1 window=
    for _ in $(seq 100); do
        window=$(xwininfo -root -tree | awk "$pattern {print \$1; exit}")
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || { echo "the window did not show" >&2; exit 1; }
    sleep 1
    echo "$window"
}
# The pointer stays off the windows, so that no link is hovered.
xdotool mousemove 0 0
for language in en cs; do
    wine "$SHOTS/$language/holovar.exe" &
    main=$(find_window '/"Holovar": \("holovar.exe"/')
    import -window "$main" "$DOCS/main-window-$language.png"
    # Tab from the browse button passes the disabled convert button to the About button.
    xdotool key Tab space
    about=$(find_window '/: \("holovar.exe"/ && !/"Holovar": /')
    import -window "$about" "$DOCS/about-window-$language.png"
    wineserver -k
    wait || true
done
# Three letters sent to the program together, as Send To sends them.
wine "$SHOTS/en/holovar.exe" 'C:\texty\dopis.txt' 'C:\texty\faktura.txt' 'C:\texty\kapitola 1.txt' &
main=$(find_window '/"Holovar": \("holovar.exe"/')
import -window "$main" "$DOCS/main-window-files.png"
wineserver -k
wait || true
TAKE
mkdir -p docs "$shots/wine-prefix/drive_c/texty"
for letter in dopis.txt faktura.txt "kapitola 1.txt"; do
    cp samples/dopis.txt "$shots/wine-prefix/drive_c/texty/$letter"
done
scripts/link_wine_fonts.sh "$shots/wine-prefix"
SHOTS=$shots DOCS=$(realpath docs) scripts/wine_session.sh "$shots/wine-prefix" bash "$shots/take.sh"
echo "Wrote docs/main-window-{en,cs,files}.png and docs/about-window-{en,cs}.png."
