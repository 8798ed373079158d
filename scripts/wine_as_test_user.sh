#!/usr/bin/env bash
# Runs a Windows test program under Wine as the user of scripts/test_user_session.sh, whom file
# permissions stop: wine_as_test_user.sh PROGRAM ARGUMENTS...
# The program is copied to that user's folder first, since the build may be where only root
# may read it. Run by another user than root, Wine runs the program as that user.
set -euo pipefail

if [[ $(id -u) -ne 0 ]]; then
    exec wine "$@"
fi
if [[ -z ${HOLOVAR_TEST_USER_FOLDER:-} ]]; then
    echo "$0: run by root outside scripts/test_user_session.sh, which makes the test user" >&2
    exit 1
fi

user=$HOLOVAR_TEST_USER
folder=$HOLOVAR_TEST_USER_FOLDER
program=$folder/programs/$(basename "$1")
install -o "$user" -g "$user" -m 755 "$1" "$program"
shift
cd "$folder"
exec setpriv --reuid="$user" --regid="$user" --clear-groups \
    env HOME="$folder" WINEPREFIX="$folder/prefix" XAUTHORITY="$folder/cookie" \
    wine "$program" "$@"
