#!/usr/bin/env bash
# Runs a command with a virtual display and a throw-away Wine prefix of its own, and stops both
# when the command ends: wine_session.sh PREFIX_DIR COMMAND...
# Whatever an earlier session of the same prefix left running (it was killed before it could
# stop them) is ended first, so that it cannot hold up this one.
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

# The display server of the last session of this prefix, by its process id.
xvfb_pid_file=$prefix/.session-xvfb.pid
if [[ -f $xvfb_pid_file ]]; then
    old_pid=$(cat "$xvfb_pid_file")
    if [[ $(cat "/proc/$old_pid/comm" 2>/dev/null) == Xvfb ]]; then
        kill "$old_pid" 2>/dev/null || true
    fi
    rm -f "$xvfb_pid_file"
fi
wineserver -k 2>/dev/null || true

# The display takes only clients that show its cookie: those of this session, and the users it
# hands the cookie to (scripts/test_user_session.sh).
session=$(mktemp -d)
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q -f "$session/server-cookie" add :0 MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
Xvfb -displayfd 3 -auth "$session/server-cookie" -screen 0 1280x1024x24 -nolisten tcp \
    3>"$session/display" >/dev/null 2>&1 &
xvfb_pid=$!
echo "$xvfb_pid" >"$xvfb_pid_file"
stop() {
    wineserver -k 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$session" "$xvfb_pid_file"
}
trap stop EXIT
for _ in $(seq 100); do
    [[ -s $session/display ]] && break
    sleep 0.1
done
[[ -s $session/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$session/display")
export XAUTHORITY=$session/cookie
xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null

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
