#!/usr/bin/env bash
# Runs a command with a virtual display and a throw-away Wine prefix of its own, and stops both
# when the command ends: wine_session.sh PREFIX_DIR COMMAND...
set -euo pipefail

prefix=$(realpath -m "$1")
shift

mkdir -p "$prefix"
export WINEPREFIX=$prefix
export WINEDEBUG=-all
export WINEARCH=win32
# No prompts to install Mono or Gecko: Holovar needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine stores Windows file names in the encoding of the Unix locale: without a UTF-8 one (a
# fresh system may have no locale set at all), names with Czech letters cannot be created.
export LC_ALL=C.UTF-8

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
stop() {
    wineserver -k 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    rm -f "$display_file"
}
trap stop EXIT
for _ in $(seq 100); do
    [[ -s $display_file ]] && break
    sleep 0.1
done
[[ -s $display_file ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$display_file")

if [[ ! -f $prefix/system.reg ]]; then
    wineboot --init >/dev/null 2>&1
    wineserver -w
fi
# Xvfb has no window manager, so Wine draws the windows' frames itself, and a window that
# goes does not wait for a manager to confirm it.
if ! grep -q '^"Managed"="N"' "$prefix/user.reg"; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    wineserver -w
fi
"$@"
