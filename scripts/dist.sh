#!/usr/bin/env bash
# Builds what users download into dist/, and checks each of them: the portable zip and the
# installer for Windows, and the Debian package of holovar-cli.
set -euo pipefail
cd "$(dirname "$0")/.."

# NSIS builds the installer, lintian judges the package, dpkg-dev finds its dependencies.
scripts/setup.sh nsis lintian dpkg-dev

cmake --preset windows >/dev/null
cmake --build --preset windows --target holovar holovar-cli installer_tests
cmake --preset dist >/dev/null
cmake --build --preset dist --target holovar-cli

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
[[ -n $version ]] || { echo "no project version in the build" >&2; exit 1; }
# Windows writes a version as four numbers: 1.0 is 1.0.0.0.
IFS=. read -ra numbers <<<"$version"
while ((${#numbers[@]} < 4)); do numbers+=(0); done
version_four=$(IFS=.; echo "${numbers[*]}")
# Every file in the packages has the time of the commit, so that the same commit gives the
# same bytes.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
zip=dist/holovar-$version-win32.zip
setup=dist/holovar-$version-setup.exe
deb=dist/holovar-cli_$version-1_amd64.deb
rm -rf dist build/dist/stage
mkdir -p dist build/dist/stage

# A text with CRLF line ends, as Windows programs expect.
crlf() { sed 's/\r*$/\r/' "$@"; }

# The zip's files, from the Windows build in $1, in the folder $2.
stage_win32() {
    mkdir -p "$2"
    for program in holovar holovar-cli; do
        i686-w64-mingw32-strip -o "$2/$program.exe" "$1/app/$program.exe"
    done
    # The zip's users read Czech: its language file names Česky, in Windows-1250. The installer
    # names the language chosen on its first page, and carries the English and the Slovak file,
    # $2-english.ini and $2-slovak.ini, for that.
    LC_ALL=C sed 's/^Current=English\r$/Current=\xC8esky\r/' resources/language.ini \
        >"$2/language.ini"
    LC_ALL=C grep -q $'^Current=\xC8esky\r$' "$2/language.ini"
    cp resources/language.ini "$2-english.ini"
    sed 's/^Current=English\r$/Current=Slovensky\r/' resources/language.ini >"$2-slovak.ini"
    grep -q $'^Current=Slovensky\r$' "$2-slovak.ini"
    crlf LICENSE >"$2/LICENSE.txt"
    # UTF-8 for its Czech, with the byte order mark by which Notepad knows it.
    { printf '\xEF\xBB\xBF'; sed "s/@VERSION@/$version/" packaging/windows/README.txt; } |
        crlf >"$2/README.txt"
    # The installer keeps the files' times.
    touch -d "@$SOURCE_DATE_EPOCH" "$2"/* "$2-english.ini" "$2-slovak.ini"
}

echo "== $zip"
win32=build/dist/stage/win32
stage_win32 build/windows "$win32"
scripts/make_zip.py "$zip" "$win32"
python3 - "$zip" <<'EOF'
import sys
import zipfile

with zipfile.ZipFile(sys.argv[1]) as archive:
    names = archive.namelist()
    expected = ["LICENSE.txt", "README.txt", "holovar-cli.exe", "holovar.exe", "language.ini"]
    assert names == expected, f"the zip holds {names}"
    for name in ["LICENSE.txt", "README.txt", "language.ini"]:
        text = archive.read(name)
        assert text.count(b"\n") == text.count(b"\r\n") > 0, f"{name} has lines not ended by CRLF"
    assert b"\r\nCurrent=\xc8esky\r\n" in archive.read("language.ini"), "the zip's language is not Czech"
    for name in ["holovar-cli.exe", "holovar.exe"]:
        assert archive.read(name)[:2] == b"MZ", f"{name} is no Windows program"
print("the zip holds", ", ".join(names))
EOF
# The programs built again from nothing, in another folder, give the same zip.
again=build/dist/windows-again
rm -rf "$again"
cmake --preset windows -B "$again" >/dev/null
cmake --build "$again" -j8 --target holovar holovar-cli >/dev/null
stage_win32 "$again" build/dist/stage/win32-again
scripts/make_zip.py build/dist/stage/again.zip build/dist/stage/win32-again
cmp "$zip" build/dist/stage/again.zip
rm -rf "$again"
echo "built twice, the same bytes"

echo "== $setup"
# The installer of the files in $1, written to $2.
make_installer() {
    makensis -V2 -WX -INPUTCHARSET UTF8 -DVERSION="$version" -DVERSION_FOUR="$version_four" \
        -DSTAGE="$PWD/$1" -DENGLISH_LANGUAGE_FILE="$PWD/$1-english.ini" \
        -DSLOVAK_LANGUAGE_FILE="$PWD/$1-slovak.ini" \
        -DICON="$PWD/resources/holovar.ico" -DOUTFILE="$PWD/$2" \
        packaging/windows/holovar.nsi
}
make_installer "$win32" "$setup"
make_installer build/dist/stage/win32-again build/dist/stage/again-setup.exe
cmp "$setup" build/dist/stage/again-setup.exe
echo "built twice, the same bytes"
# Every check under an English system, and those of the system's language under a Czech and a
# Slovak one too: Wine takes the system's language from the Unix locale that a program is started
# in, and the programs it starts keep it.
scripts/wine_session.sh build/dist/wine-installer env HOLOVAR_SETUP="$PWD/$setup" \
    HOLOVAR_STAGE="$PWD/$win32" HOLOVAR_ENGLISH_LANGUAGE_FILE="$PWD/$win32-english.ini" \
    HOLOVAR_SLOVAK_LANGUAGE_FILE="$PWD/$win32-slovak.ini" sh -c '
        HOLOVAR_SYSTEM_LANGUAGE=en wine build/windows/tests/packaging/installer_tests.exe &&
        HOLOVAR_SYSTEM_LANGUAGE=cs LC_ALL=cs_CZ.UTF-8 \
            wine build/windows/tests/packaging/installer_tests.exe --gtest_filter="*SystemsLanguage*" &&
        HOLOVAR_SYSTEM_LANGUAGE=sk LC_ALL=sk_SK.UTF-8 \
            wine build/windows/tests/packaging/installer_tests.exe --gtest_filter="*SystemsLanguage*"'

rm -rf build/dist/wine-installer

echo "== $deb"
root=build/dist/stage/deb
install -d "$root/DEBIAN" "$root/usr/bin" "$root/usr/share/man/man1" "$root/usr/share/holovar" \
    "$root/usr/share/doc/holovar-cli"
install -m 755 build/dist/app/holovar-cli "$root/usr/bin/holovar-cli"
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$root/usr/bin/holovar-cli"
install -m 644 resources/language.ini "$root/usr/share/holovar/language.ini"
install -m 644 packaging/debian/copyright "$root/usr/share/doc/holovar-cli/copyright"
gzip -9n <docs/holovar-cli.1 >"$root/usr/share/man/man1/holovar-cli.1.gz"
sed -e "s/@VERSION@/$version/" -e "s/@DATE@/$(date -R -u -d "@$SOURCE_DATE_EPOCH")/" \
    packaging/debian/changelog.in | gzip -9n >"$root/usr/share/doc/holovar-cli/changelog.Debian.gz"
chmod 644 "$root/usr/share/man/man1/holovar-cli.1.gz" "$root/usr/share/doc/holovar-cli/changelog.Debian.gz"
# dpkg-shlibdeps reads the package's name from a control file of the source's kind.
mkdir -p build/dist/stage/shlibs/debian
printf 'Source: holovar\n\nPackage: holovar-cli\nArchitecture: amd64\n' \
    >build/dist/stage/shlibs/debian/control
depends=$(cd build/dist/stage/shlibs &&
    dpkg-shlibdeps -O "$OLDPWD/$root/usr/bin/holovar-cli" | sed -n 's/^shlibs:Depends=//p')
size=$(du -s -k --apparent-size "$root/usr" | cut -f1)
sed -e "s/@VERSION@/$version/" -e "s/@INSTALLED_SIZE@/$size/" -e "s/@DEPENDS@/$depends/" \
    packaging/debian/control.in >"$root/DEBIAN/control"
(cd "$root" && find usr -type f | sort | xargs md5sum >DEBIAN/md5sums)
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"
find "$root" -type d -exec chmod 755 {} +
find "$root" -exec touch --no-dereference -d "@$SOURCE_DATE_EPOCH" {} +
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
# The package goes to users, not into Debian's archive, so it closes no bug of Debian's.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb"
echo "lintian: no errors, no warnings"
# The installed program, run from the package's files: it finds the installed language file.
installed=build/dist/stage/installed
dpkg-deb -x "$deb" "$installed"
shown=$("$installed/usr/bin/holovar-cli" --version)
[[ $shown == "holovar-cli $version" ]] || { echo "the package's version is $shown" >&2; exit 1; }
printf '[Language]\r\nCurrent=Installed\r\n[Installed]\r\nMessage1=Saved by the package to\r\n' \
    >"$installed/usr/share/holovar/language.ini"
printf 'Příliš žluťoučký kůň\n' | iconv -f UTF-8 -t CP1250 >"$installed/dopis.txt"
# Without a locale, so that the language file's Current names the texts.
message=$(cd "$installed" && env -u LC_ALL -u LC_MESSAGES -u LANG usr/bin/holovar-cli dopis.txt)
[[ $message == "Saved by the package to dopis2.txt." ]] || {
    echo "the installed holovar-cli said: $message" >&2
    exit 1
}
[[ $(cat "$installed/dopis2.txt") == "Prilis zlutoucky kun" ]] || {
    echo "the installed holovar-cli wrote a wrong copy" >&2
    exit 1
}
echo "the installed holovar-cli reads /usr/share/holovar/language.ini"

ls -l dist
