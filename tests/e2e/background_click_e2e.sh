#!/usr/bin/env bash
# Starts the real program on a 1024x768 X server, clicks once on an empty spot
# of the main window's background with the press and the release at once,
# moves the pointer on and checks that the window stayed at (112, 124), then
# checks that Esc still reaches the window and ends the program with exit
# code 0: a window manager that had been asked to move the window after the
# release would keep the window on the pointer and take that key itself.
#   background_click_e2e.sh [--openbox] <program>
set -euo pipefail
source "$(dirname "$0")/x_session.sh" "$@"

read -r x y _ _ < <(geometry "$main")
[ "$x,$y" = "112,124" ] || fail "window at ($x, $y) before the click, expected (112, 124)"

# (5, 110) in the window lies on its background picture, clear of every control.
xdotool mousemove --sync $((x + 5)) $((y + 110)) click 1
xdotool mousemove --sync $((x + 300)) $((y + 200))
xdotool mousemove --sync $((x + 420)) $((y + 330))
read -r x y _ _ < <(geometry "$main")
echo "window $main at ($x, $y) after the click and the pointer's travel"
[ "$x,$y" = "112,124" ] || fail "window at ($x, $y) after a click without movement, expected (112, 124)"

xdotool key --clearmodifiers Escape
expect_exit_code_0 "Esc after the click"
echo "PASS: a click on the background moved nothing, Esc ended the program with exit code 0"
