#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every test, then fuzzes every parser of outside input
# for a short while (scripts/fuzz.sh). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVYR_SANITIZE=ON -DVYR_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
status=0
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 600 "$@") || status=1
bash scripts/fuzz.sh --seconds "${VYR_FUZZ_SECONDS:-20}" || status=1
exit $status
