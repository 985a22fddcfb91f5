#!/usr/bin/env bash
# Builds with the address and undefined-behaviour sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export SKEDRA_BUILD_DIR=build-sanitize SKEDRA_BUILD_TYPE=Debug
bash scripts/build.sh -DSKEDRA_SANITIZE=ON
cd build-sanitize
# Leaks of the platform libraries at exit are not ours to judge; every other error fails.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
