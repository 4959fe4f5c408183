#!/usr/bin/env bash
# Starts the real program on a 1024x768 X server, checks that its window
# appears centred at (112, 124) and 800x520, presses Esc in it and checks
# that the program ends by itself with exit code 0.
#   main_window_start_and_esc.sh <program>
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$1"
fi
program="$2"
limit=10  # seconds for each wait

fail() {
  echo "FAIL: $*" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}

"$program" &
pid=$!

window=$(timeout "$limit" xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) ||
  fail "no window of the program appeared within ${limit} s"
[ -n "$window" ] || fail "no window of the program appeared"

info=$(xwininfo -id "$window")
field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
x=$(field "Absolute upper-left X")
y=$(field "Absolute upper-left Y")
width=$(field "Width")
height=$(field "Height")
echo "window $window: ${width}x${height} at ($x, $y), title '$(xdotool getwindowname "$window")'"
[ "$x,$y" = "112,124" ] || fail "window at ($x, $y), expected (112, 124)"
[ "${width}x${height}" = "800x520" ] || fail "window ${width}x${height}, expected 800x520"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Escape

for ((tenth = 0; tenth < limit * 10; ++tenth)); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs ${limit} s after Esc"
set +e
wait "$pid"
code=$?
set -e
[ "$code" -eq 0 ] || fail "exit code $code, expected 0"
echo "PASS: centred 800x520 window, Esc ended the program with exit code 0"
