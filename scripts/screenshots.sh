#!/usr/bin/env bash
# Takes the README's screenshots of the main window and the About window, in English and in
# Czech, at the layouts' design resolution of 120 ppi: docs/main-window-en.png,
# docs/main-window-cs.png, docs/about-window-en.png and docs/about-window-cs.png. Runs the
# program under Wine on a virtual display of its own. Needs ImageMagick, x11-utils and xdotool,
# which only this script uses.
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in import xwininfo xdotool; do
    command -v "$tool" >/dev/null || { echo "screenshots.sh needs $tool: apt-get install imagemagick x11-utils xdotool" >&2; exit 1; }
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
TAKE
mkdir -p docs "$shots/wine-prefix"
scripts/link_wine_fonts.sh "$shots/wine-prefix"
SHOTS=$shots DOCS=$(realpath docs) scripts/wine_session.sh "$shots/wine-prefix" bash "$shots/take.sh"
echo "Wrote docs/main-window-{en,cs}.png and docs/about-window-{en,cs}.png."
