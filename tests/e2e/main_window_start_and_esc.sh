#!/usr/bin/env bash
# Starts the real program on a 1024x768 X server, checks that its window
# appears centred at (112, 124) and 800x520, presses Esc in it and checks
# that the program ends by itself with exit code 0.
#   main_window_start_and_esc.sh <program>
set -euo pipefail
source "$(dirname "$0")/x_session.sh" "$@"

read -r x y width height < <(geometry "$main")
echo "window $main: ${width}x${height} at ($x, $y), title '$(xdotool getwindowname "$main")'"
[ "$x,$y" = "112,124" ] || fail "window at ($x, $y), expected (112, 124)"
[ "${width}x${height}" = "800x520" ] || fail "window ${width}x${height}, expected 800x520"

xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers Escape
expect_exit_code_0 "Esc"
echo "PASS: centred 800x520 window, Esc ended the program with exit code 0"
