#!/usr/bin/env bash
# Builds Lumenquote and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release \
      -DLUMENQUOTE_BUILD_TESTS=OFF -DLUMENQUOTE_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target lumenquote -j"$(nproc)"
exec build/release/ui/lumenquote
