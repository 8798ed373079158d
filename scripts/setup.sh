#!/usr/bin/env bash
# Installs what building and testing Holovar needs on Debian 12, and nothing when all is there;
# setup.sh PACKAGE... adds what one command needs besides.
set -euo pipefail

packages=(make cmake g++ googletest g++-mingw-w64-i686-posix binutils-mingw-w64-i686
          wine wine32:i386 xvfb xauth passwd python3 time clang libclang-rt-14-dev
          locales libc-l10n acl bindfs fuse3 "$@")

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing what Holovar needs: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386
fi
# Another install under way (a second checkout's set-up, the system's own updates) is waited
# for, not failed on.
wait_for_lock=(-o DPkg::Lock::Timeout=600)
"${sudo[@]}" apt-get "${wait_for_lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait_for_lock[@]}" install -y -qq \
    --no-install-recommends \
    "${missing[@]}" >/dev/null
