#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (60 unless given) on its
# seed corpus in fuzz/corpus/: fuzz.sh [SECONDS]. What the fuzzer adds goes to build/fuzz/corpus/,
# an input that breaks a target to build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

mkdir -p build/fuzz/artifacts
for seeds in fuzz/corpus/*/; do
    name=$(basename "$seeds")
    corpus=build/fuzz/corpus/$name
    log=build/fuzz/$name.log
    mkdir -p "$corpus"
    if ! "build/fuzz/fuzz/${name}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="build/fuzz/artifacts/$name-" "$corpus" "$seeds" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "The fuzz target $name failed; its input is in build/fuzz/artifacts/." >&2
        exit 1
    fi
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "[ figures  ] fuzz target $name: $executions executions in $seconds s, no failure"
done
