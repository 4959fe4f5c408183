#!/usr/bin/env bash
# Builds Lumenquote in build/program and starts it on the desktop.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MESSAGE'
Lumenquote is a desktop program: it needs a graphical desktop, and there is
none here (neither DISPLAY nor WAYLAND_DISPLAY is set). Start it from a
terminal on the desktop, or try it on a virtual screen, with the Debian
packages xvfb and xauth installed:
  xvfb-run -a bash scripts/run.sh
MESSAGE
  exit 1
fi

bash scripts/install-deps.sh run
cmake -S . -B build/program -DCMAKE_BUILD_TYPE=Release -DLUMENQUOTE_BUILD_UI=ON \
      -DLUMENQUOTE_BUILD_TESTS=OFF -DLUMENQUOTE_BUILD_BENCH=OFF \
      -DLUMENQUOTE_SANITIZE=OFF -DLUMENQUOTE_FUZZ=OFF >/dev/null
cmake --build build/program --target lumenquote -j"$(nproc)"
exec build/program/ui/lumenquote
