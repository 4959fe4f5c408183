#!/usr/bin/env bash
# Start-up time (process start to the first painted frame of the main window)
# and peak memory of the program, side by side with two yardsticks on the
# same Xvfb server, runs interleaved, medians compared:
#   minimal Qt  an empty frameless 800x520 Qt Widgets window;
#   same text   the same window showing the main window's texts (captions,
#               the lists' shown items) as plain QLabels at their controls'
#               places, in the program's fonts (what any window with
#               these texts pays for its fonts).
# Aim: at most 1.10x the same-text window in both.
#   scripts/bench-startup.sh [runs]     (20 by default)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--inside" ]; then
  build="$2"
  runs="$3"
  programs=(startup_probe minimal_window same_text_window)
  # Qt wants a private runtime folder; a fresh one keeps its warning out.
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  declare -A times memory t m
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
  for program in "${programs[@]}"; do
    t[$program]=$(median "${times[$program]}")
    m[$program]=$(median "${memory[$program]}")
  done
  echo "median of $runs runs          program   minimal Qt   same text   ratio to each"
  awk -v a="${t[startup_probe]}" -v b="${t[minimal_window]}" -v c="${t[same_text_window]}" \
    'BEGIN {printf "start to first paint (ms)  %8.1f   %10.1f   %9.1f   %5.2f  %5.2f\n", a/1000, b/1000, c/1000, a/b, a/c}'
  awk -v a="${m[startup_probe]}" -v b="${m[minimal_window]}" -v c="${m[same_text_window]}" \
    'BEGIN {printf "peak memory (MiB)          %8.1f   %10.1f   %9.1f   %5.2f  %5.2f\n", a/1024, b/1024, c/1024, a/b, a/c}'
  exit 0
fi

runs="${1:-20}"
build=build/bench-startup
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMENQUOTE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target startup_probe minimal_window same_text_window -j"$(nproc)" >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$build" "$runs"
