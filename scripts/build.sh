#!/usr/bin/env bash
# Configures and builds into build/ (or $SKEDRA_BUILD_DIR) with the given extra CMake options.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${SKEDRA_BUILD_DIR:-build}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=${SKEDRA_BUILD_TYPE:-RelWithDebInfo} "$@" > "$dir.configure.log" 2>&1 \
  || { cat "$dir.configure.log"; exit 1; }
cmake --build "$dir" -j"$(nproc)"
