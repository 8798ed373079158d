#!/usr/bin/env bash
# Builds Holovar and converts a copy of the bundled sample with the command-line front end.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset native >/dev/null
cmake --build --preset native --target holovar-cli >/dev/null

mkdir -p build/run
cp samples/dopis.txt build/run/dopis.txt
build/native/app/holovar-cli build/run/dopis.txt
echo "The unaccented copy of samples/dopis.txt is build/run/dopis2.txt."
