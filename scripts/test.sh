#!/usr/bin/env bash
# Builds both presets and runs every test: natively, then the Windows programs under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

for preset in native windows; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
done

ctest --preset native
scripts/wine_session.sh build/windows/wine-prefix ctest --preset windows
