#!/usr/bin/env bash
# Checks the format, then builds everything and runs every test: the suite, the
# suite again under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# fuzzers for LUMENQUOTE_FUZZ_SECONDS seconds (60 by default). Every stage
# builds with warnings as errors, and a stage that finds no tests fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs="$(nproc)"

echo "== format"
bash scripts/check-format.sh

echo "== build and test"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
      -DLUMENQUOTE_BUILD_UI=ON -DLUMENQUOTE_BUILD_TESTS=ON -DLUMENQUOTE_BUILD_BENCH=ON \
      -DLUMENQUOTE_SANITIZE=OFF -DLUMENQUOTE_FUZZ=OFF >/dev/null
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure --no-tests=error -j"$jobs"

echo "== the same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
      -DLUMENQUOTE_BUILD_UI=ON -DLUMENQUOTE_BUILD_TESTS=ON -DLUMENQUOTE_BUILD_BENCH=OFF \
      -DLUMENQUOTE_SANITIZE=ON -DLUMENQUOTE_FUZZ=OFF >/dev/null
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure --no-tests=error -j"$jobs"

echo "== fuzzing the number rules"
bash scripts/fuzz.sh "${LUMENQUOTE_FUZZ_SECONDS:-60}"
