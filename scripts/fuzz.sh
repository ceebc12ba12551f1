#!/usr/bin/env bash
# Fuzzes every target declared with desk16_fuzz_target under libFuzzer, SECONDS each (default 60).
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]. Needs clang. New inputs go to
# build/fuzz/new-corpus/TARGET, crashes to build/fuzz/crashes/; copy a crash into the target's
# checked-in corpus folder once it is fixed, so that ./test replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
build=build/fuzz
if [[ ! -f $build/build.ninja ]]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
    -DDESK16_SANITIZE=ON -DDESK16_BENCH=OFF
fi

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for file in "$build"/fuzz-targets/*; do
    targets+=("$(basename "$file")")
  done
fi
cmake --build "$build" -j "${DESK16_JOBS:-6}" --target "${targets[@]/%/_fuzzer}"

mkdir -p "$build/crashes"
for target in "${targets[@]}"; do
  read -r binary corpus <"$build/fuzz-targets/$target"
  mkdir -p "$build/new-corpus/$target"
  echo "fuzz: $target for ${seconds}s from $corpus"
  "$binary" -max_total_time="$seconds" -artifact_prefix="$build/crashes/$target-" \
    "$build/new-corpus/$target" "$corpus"
done
