#!/usr/bin/env bash
# Builds optimized programs and runs the speed benchmark, the Windows rows under Wine; a run
# that passes writes its tables into docs/speed.md.
set -euo pipefail
cd "$(dirname "$0")/.."

# The tools that the UTF-8 rows measure against: ICU's uconv and cstocs (glibc's iconv is there).
scripts/setup.sh icu-devtools cstocs

for preset in bench windows; do
    cmake --preset "$preset" >/dev/null
done
cmake --build --preset bench --target holovar-bench holovar-cli
cmake --build --preset windows --target holovar-cli holovar-window-bench holovar-copy-bench

# A persistent wineserver, so that each Wine row pays for starting its program, not Wine. The
# tables go to standard output and, from a run whose every row is right, into docs/speed.md.
report=build/bench/speed.md
if ! scripts/wine_session.sh build/bench/wine-prefix bash -c 'wineserver -p && exec "$@"' bench \
    build/bench/bench/holovar-bench build/bench/data \
    build/bench/app/holovar-cli build/windows/app/holovar-cli.exe \
    build/windows/bench/holovar-window-bench.exe build/windows/bench/holovar-copy-bench.exe |
    tee "$report"; then
    echo "docs/speed.md keeps the tables of an earlier run: this one failed." >&2
    exit 1
fi
scripts/write_into_doc.py docs/speed.md "make bench" <"$report"
echo "docs/speed.md: the tables of this run."
