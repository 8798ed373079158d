#!/usr/bin/env bash
# Runs a Windows test program under Wine as the user of scripts/test_user_session.sh, whom file
# permissions stop: wine_as_test_user.sh PROGRAM [HELPER...]
# The program and the helper programs that it starts are copied to that user's folder first,
# since the build may be where only root may read it (a clone in /root); the test finds its
# helpers beside itself. Run by another user than root, Wine runs the program as that user, in
# the build, where its helpers are beside it already.
set -euo pipefail

if [[ $(id -u) -ne 0 ]]; then
    exec wine "$1"
fi
if [[ -z ${HOLOVAR_TEST_USER_FOLDER:-} ]]; then
    echo "$0: run by root outside scripts/test_user_session.sh, which makes the test user" >&2
    exit 1
fi

user=$HOLOVAR_TEST_USER
folder=$HOLOVAR_TEST_USER_FOLDER
as_user=(setpriv --reuid="$user" --regid="$user" --clear-groups
         env HOME="$folder" WINEPREFIX="$folder/prefix" XAUTHORITY="$folder/cookie")
copies=()
for file in "$@"; do
    copy=$folder/programs/$(basename "$file")
    install -o "$user" -g "$user" -m 755 "$file" "$copy"
    copies+=("$copy")
done
# Said before the test starts, not as "cannot start" inside it.
for copy in "${copies[@]}"; do
    if ! "${as_user[@]}" test -r "$copy" -a -x "$copy"; then
        echo "$0: the test user $user cannot read and run $copy: its folder must be open to it" >&2
        exit 1
    fi
done
cd "$folder"
exec "${as_user[@]}" wine "${copies[0]}"
