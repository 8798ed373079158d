#!/usr/bin/env bash
# The quick loop while changing code: builds the native preset and runs its tests, under
# AddressSanitizer and UndefinedBehaviorSanitizer, in about a minute. Ends with how many cases
# passed, failed and were skipped; a failed or skipped case fails it. The whole suite, the
# Windows programs under Wine among it, is make test.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset native >/dev/null
cmake --build --preset native

status=0
ctest --preset native || status=1
scripts/count_cases.py native || status=1
exit "$status"
