#!/usr/bin/env bash
# Builds the benchmarks (optimised, into build-bench/) and prints the figures of a small, a
# large and a huge college as one table. The colleges are written on the first run and kept
# in build-bench/colleges/ (the huge one takes minutes). Extra arguments go to Google
# Benchmark (e.g. --benchmark_filter=).
#   SKEDRA_BENCH_REPETITIONS   repetitions of each figure, of which the median is shown (5)
#   SKEDRA_BENCH_COLLEGES      the colleges measured (small,large,huge)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKEDRA_BENCH=ON -DSKEDRA_TESTS=OFF \
  > build-bench.configure.log 2>&1 || { cat build-bench.configure.log; exit 1; }
cmake --build build-bench -j"$(nproc)" --target college_bench college_generate
SKEDRA_COLLEGE_CACHE="$PWD/build-bench/colleges" QT_QPA_PLATFORM=offscreen \
  build-bench/bench/college/college_bench "$@"
