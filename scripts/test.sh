#!/usr/bin/env bash
# Builds both presets and runs every test: natively, then each fuzz target for a few seconds,
# then the Windows programs under Wine.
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

ctest --preset native
figures native
scripts/fuzz.sh 5
scripts/wine_session.sh build/windows/wine-prefix ctest --preset windows
figures windows
