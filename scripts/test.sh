#!/usr/bin/env bash
# Builds the presets and runs every test: natively, then each fuzz target for a few seconds,
# then every conversion loop in an emulated processor that has them all, then the Windows
# programs under Wine. Ends with how many cases passed, failed and were
# skipped; a failed or skipped case fails it.
set -euo pipefail
cd "$(dirname "$0")/.."

for preset in native windows; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
done

# The figures that the tests print, which the README's Reliability section quotes.
figures() {
    grep -h '^\[ figures' "build/$1/Testing/Temporary/LastTest.log" | tr -d '\r' | sed "s/^/$1 /"
}

status=0
ctest --preset native || status=1
figures native
scripts/fuzz.sh 5 || status=1
# The vector versions that this processor may lack, in an emulated one.
scripts/emulated_versions.sh || status=1
scripts/wine_session.sh build/windows/wine-prefix scripts/test_user_session.sh \
    ctest --preset windows || status=1
figures windows
scripts/count_cases.py native windows || status=1
exit "$status"
