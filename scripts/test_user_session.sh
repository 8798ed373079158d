#!/usr/bin/env bash
# Inside scripts/wine_session.sh: prepares a user whom file permissions stop, with a Wine prefix
# of its own, runs COMMAND, and removes that prefix again: test_user_session.sh COMMAND...
# Wine run by root ignores permissions, so the test programs that try them run as this user
# (scripts/wine_as_test_user.sh). Run by another user than root, the tests are already run by
# one whom permissions stop: nothing is prepared, and they run as that user.
set -euo pipefail

if [[ $(id -u) -ne 0 ]]; then
    exec "$@"
fi

user=holovar-test
if ! id -u "$user" >/dev/null 2>&1; then
    useradd --system --user-group --no-create-home --home-dir /nonexistent \
        --shell /usr/sbin/nologin "$user"
fi

as_user() {
    setpriv --reuid="$user" --regid="$user" --clear-groups \
        env HOME="$folder" WINEPREFIX="$folder/prefix" XAUTHORITY="$folder/cookie" "$@"
}

# The folder of the last session of this Wine prefix, whose server may still be running.
folder_note=$WINEPREFIX/.test-user-folder
if [[ -f $folder_note ]]; then
    folder=$(cat "$folder_note")
    if [[ -d $folder/prefix ]]; then
        as_user wineserver -k 2>/dev/null || true
    fi
    rm -rf "$folder" "$folder_note"
fi

# Under /tmp, which every user may enter, wherever the build itself is.
folder=$(mktemp -d /tmp/holovar-test-user.XXXXXX)
echo "$folder" >"$folder_note"
stop() {
    as_user wineserver -k 2>/dev/null || true
    rm -rf "$folder" "$folder_note"
}
trap stop EXIT
mkdir "$folder/programs"
cp "$XAUTHORITY" "$folder/cookie"
chown -R "$user:$user" "$folder"
chmod 700 "$folder"
as_user wineboot --init >/dev/null 2>&1
as_user wineserver -w

export HOLOVAR_TEST_USER=$user HOLOVAR_TEST_USER_FOLDER=$folder
"$@"
