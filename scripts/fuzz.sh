#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (into build-fuzz/) and runs each one for a while,
# starting from its seed inputs in fuzz/corpus/. What a run learns stays in
# build-fuzz/corpus/; an input that breaks a parser is kept in build-fuzz/findings/ and
# ends the script with a failure.
#   SKEDRA_FUZZ_SECONDS   seconds per target (default 300; CI runs a short round)
#   arguments             the targets to run (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${SKEDRA_FUZZ_SECONDS:-300}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(paste_text timetable_paste period_duration normalize_name stored_shortcuts tips_file)

bash scripts/deps.sh clang libclang-rt-14-dev

cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ > build-fuzz.configure.log 2>&1 \
  || { cat build-fuzz.configure.log; exit 1; }
cmake --build build-fuzz -j"$(nproc)"

mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
  if [ ! -x build-fuzz/fuzz_"$target" ]; then
    echo "== fuzz_$target is not built here (its source is not in the tree)"
    continue
  fi
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  echo "== fuzz_$target for ${seconds}s"
  # New inputs go into the first folder; the seeds are only read.
  build-fuzz/fuzz_"$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/findings/"$target"- "$corpus" fuzz/corpus/"$target" 2>&1 | grep -v '^#[0-9]' || true
  if compgen -G "build-fuzz/findings/$target-*" > /dev/null; then
    echo "fuzz_$target found an input that breaks it:" build-fuzz/findings/"$target"-*
    exit 1
  fi
done
