#!/usr/bin/env bash
# Runs the test programs again and again on a loaded machine, to find tests that lean on timing:
# stress.sh N. Each preset's test programs (native, and under Wine; the
# soak aside, and the fuzzers, which are no test programs of these presets) run N times while
# one busy loop per processor runs, then N times pinned to 2 processors. Ends with the runs and
# the failed runs of each; each run's output stays in build/stress/. Not part of make test.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-}
if [[ ! $rounds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/stress.sh N (the runs of each preset's test programs)" >&2
    exit 2
fi

for preset in native windows; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" >/dev/null
done

logs=build/stress
rm -rf "$logs"
mkdir -p "$logs"
export STRESS_LOGS=$PWD/$logs STRESS_ROUNDS=$rounds

# N runs of one preset's tests, each logged as LOGS/PHASE-PRESET-ROUND.log; a failed run does not
# stop the next one. Exported, for the Windows runs inside their Wine session.
runs() {
    local phase=$1 preset=$2 round
    for round in $(seq "$STRESS_ROUNDS"); do
        echo "$phase: $preset, run $round of $STRESS_ROUNDS"
        ctest --preset "$preset" --exclude-regex soak >"$STRESS_LOGS/$phase-$preset-$round.log" 2>&1 ||
            true
    done
}
export -f runs

# Every preset's runs, under the command given (none, or taskset).
phase() {
    local name=$1 start=$SECONDS
    shift
    "$@" bash -c 'runs "$0" native' "$name"
    "$@" scripts/wine_session.sh build/windows/wine-prefix scripts/test_user_session.sh \
        bash -c 'runs "$0" windows' "$name"
    echo "$name: $((SECONDS - start)) s" | tee -a "$logs/times"
}

busy_loops=()
stop_busy_loops() {
    local pid
    for pid in "${busy_loops[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${busy_loops[@]}"; do wait "$pid" 2>/dev/null || true; done
    busy_loops=()
}
trap stop_busy_loops EXIT
trap 'exit 130' INT TERM

for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    busy_loops+=($!)
done
phase busy
stop_busy_loops

if (($(nproc) < 2)); then
    echo "only $(nproc) processor: no runs pinned to 2" >&2
    exit 1
fi
phase pinned taskset -c 0,1

# A run passed when ctest says that all its tests did; one without ctest's summary failed.
status=0
for phase in busy pinned; do
    for preset in native windows; do
        failed=0
        for round in $(seq "$rounds"); do
            log=$logs/$phase-$preset-$round.log
            if ! grep -q '^100% tests passed' "$log"; then
                failed=$((failed + 1))
                status=1
                echo "failed: $log"
                sed -n '/^The following tests FAILED:/,/^Errors/p' "$log" | sed '1d;$d'
            fi
        done
        echo "$phase, $preset: $rounds runs, $failed failed"
    done
done
cat "$logs/times"
exit "$status"
