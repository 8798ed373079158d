#!/usr/bin/env bash
# Builds the presets and runs every test: natively, then each fuzz target for a few seconds,
# then every conversion loop in an emulated processor that has them all, then the Windows
# programs under Wine. Ends with how many cases passed, failed and were skipped; a failed or
# skipped case fails it. A run that passes writes its counts and the figures that the tests
# print into docs/reliability.md.
set -euo pipefail
cd "$(dirname "$0")/.."

for preset in native windows; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
done

# The lines that the tests print as "[ figures  ] ...", kept in build/figures/.
figures=build/figures
rm -rf "$figures"
mkdir -p "$figures"
figures_of() {
    { grep -h '^\[ figures' "build/$1/Testing/Temporary/LastTest.log" || true; } | tr -d '\r' |
        tee "$figures/$1.txt"
}

fuzz_seconds=5
status=0
ctest --preset native || status=1
figures_of native
scripts/fuzz.sh "$fuzz_seconds" | tee "$figures/fuzz.txt" || status=1
# The vector versions that this processor may lack, in an emulated one.
scripts/emulated_versions.sh || status=1
scripts/wine_session.sh build/windows/wine-prefix scripts/test_user_session.sh \
    ctest --preset windows || status=1
figures_of windows
scripts/count_cases.py native windows | tee "$figures/counts.txt" || status=1

if ((status != 0)); then
    echo "docs/reliability.md keeps the figures of an earlier run: this one failed." >&2
    exit "$status"
fi

# The figures of a passing run, as a list under each heading, sorted: the tests finish in any
# order, and two runs' lists then differ only where their figures do.
listed() { sed -e 's/^\[ figures  \] /- /' "$@" | LC_ALL=C sort; }
{
    processor=$(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1)
    presets=$(head -n 2 "$figures/counts.txt" | paste -sd ';' | sed 's/;/; /g')
    echo "One \`make test\` on $(date +%Y-%m-%d), $(nproc) processors ($processor):" \
        "**$(tail -n 1 "$figures/counts.txt")** ($presets)."
    echo
    echo "On Linux, the native preset's tests:"
    echo
    listed "$figures/native.txt"
    echo
    echo "The fuzz targets, $fuzz_seconds seconds each:"
    echo
    listed "$figures/fuzz.txt"
    echo
    echo "In Bochs's emulated Tiger Lake, 64-bit and 32-bit:"
    echo
    for run in emulated_processor:64-bit emulated_processor_i686:32-bit; do
        echo "- ${run#*:}: $(grep -e '^versions run of' -e ' cases, ' \
            "build/emulated/${run%%:*}/output.txt" | paste -sd ';' | sed 's/;/; /g')"
    done
    echo
    echo "On Windows, under Wine:"
    echo
    listed "$figures/windows.txt"
} | scripts/write_into_doc.py docs/reliability.md "make test"
echo "docs/reliability.md: the counts and figures of this run."
