#!/usr/bin/env bash
# Builds the libFuzzer targets of the number rules with clang in build/fuzz and
# runs them, from the seed corpus in tests/engine/fuzz/corpus, for the given
# number of seconds in all (60 by default), built with warnings as errors. Any
# finding fails the run; its input is left in build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build/fuzz
fuzzers=(number_rules_fuzzer)

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
      -DLUMENQUOTE_BUILD_UI=OFF -DLUMENQUOTE_BUILD_TESTS=ON -DLUMENQUOTE_BUILD_BENCH=OFF \
      -DLUMENQUOTE_SANITIZE=OFF -DLUMENQUOTE_FUZZ=ON >/dev/null
cmake --build "$build" --target "${fuzzers[@]}" -j"$(nproc)"

each=$(( seconds / ${#fuzzers[@]} ))
(( each > 0 )) || each=1
passed=0
failed=0
mkdir -p "$build/artifacts"
for fuzzer in "${fuzzers[@]}"; do
  # New inputs go into the first folder; the seed corpus stays as committed.
  mkdir -p "$build/corpus/$fuzzer"
  if "$build/tests/engine/fuzz/$fuzzer" -max_total_time="$each" -print_final_stats=1 \
       -artifact_prefix="$build/artifacts/$fuzzer-" \
       "$build/corpus/$fuzzer" tests/engine/fuzz/corpus; then
    passed=$(( passed + 1 ))
  else
    failed=$(( failed + 1 ))
  fi
done
echo "fuzz: $passed passed, $failed failed"
(( failed == 0 ))
