#!/usr/bin/env bash
# Start-up time (process start to the first painted frame of the main window)
# and peak memory of the program, side by side with those of a minimal Qt
# Widgets program that shows an empty frameless 800x520 window; both on the
# same Xvfb server, runs interleaved, medians compared. Aim: at most 1.25x.
#   scripts/bench-startup.sh [runs]     (20 by default)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--inside" ]; then
  build="$2"
  runs="$3"
  programs=(startup_probe minimal_window)
  # Qt wants a private runtime folder; a fresh one keeps its warning out.
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  declare -A times memory
  for ((run = 0; run < runs; ++run)); do
    for program in "${programs[@]}"; do
      report=$(mktemp)
      start=${EPOCHREALTIME/./}
      output=$(/usr/bin/time -v -o "$report" "$build/bench/startup/$program")
      painted=$(sed -n 's/^first-paint-us //p' <<<"$output")
      rss=$(sed -n 's/^\s*Maximum resident set size (kbytes): //p' "$report")
      rm -f "$report"
      [ -n "$painted" ] || { echo "$program painted nothing" >&2; exit 1; }
      times[$program]+="$(( (painted - start) )) "
      memory[$program]+="$rss "
    done
  done
  median() { tr ' ' '\n' <<<"$1" | sed '/^$/d' | sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
  t_probe=$(median "${times[startup_probe]}")
  t_min=$(median "${times[minimal_window]}")
  m_probe=$(median "${memory[startup_probe]}")
  m_min=$(median "${memory[minimal_window]}")
  echo "median of $runs runs          program   minimal Qt   ratio"
  awk -v a="$t_probe" -v b="$t_min" 'BEGIN {printf "start to first paint (ms)  %8.1f   %10.1f   %5.2f\n", a/1000, b/1000, a/b}'
  awk -v a="$m_probe" -v b="$m_min" 'BEGIN {printf "peak memory (MiB)          %8.1f   %10.1f   %5.2f\n", a/1024, b/1024, a/b}'
  exit 0
fi

runs="${1:-20}"
build=build/bench-startup
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMENQUOTE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target startup_probe minimal_window -j"$(nproc)" >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$build" "$runs"
