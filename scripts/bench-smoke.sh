#!/usr/bin/env bash
# CI's smoke run of the benchmarks: builds every benchmark program (optimised, into
# build-bench/) and runs each once with one repetition and the shortest time, so that a
# program that hangs (waiting on a dialog, say), crashes or reports a failed figure fails
# the run. No timing is judged. The colleges are written on the first run and kept in
# build-bench/colleges/. The huge college is left out: writing it takes minutes.
#   SKEDRA_BENCH_TIMEOUT   seconds each program may take before it counts as hung (600)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
SKEDRA_BUILD_DIR=build-bench SKEDRA_BUILD_TYPE=Release bash scripts/build.sh -DSKEDRA_BENCH=ON -DSKEDRA_TESTS=OFF
export SKEDRA_COLLEGE_CACHE="$PWD/build-bench/colleges" QT_QPA_PLATFORM=offscreen SKEDRA_BENCH_REPETITIONS=1 \
  SKEDRA_BENCH_COLLEGES=small,large
limit=${SKEDRA_BENCH_TIMEOUT:-600}
programs=$(find build-bench/bench -type f -name '*_bench' -perm -u+x | sort)
[ -n "$programs" ] || { echo "no benchmark programs were built" >&2; exit 1; }
for program in $programs; do
  printf "\n== %s\n" "$program"
  status=0
  timeout --kill-after=10 "$limit" "$program" --benchmark_min_time=0.001 || status=$?
  if [ "$status" -ne 0 ]; then
    [ "$status" -eq 124 ] && echo "$program did not finish within $limit seconds" >&2
    echo "$program failed (exit status $status)" >&2
    exit 1
  fi
done
echo "every benchmark program ran"
