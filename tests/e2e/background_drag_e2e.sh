#!/usr/bin/env bash
# Starts the real program on a 1024x768 X server and drags the main window by
# an empty spot of its background: a first small stir of the held button
# moves nothing, then the window goes with the pointer's whole travel since
# the press, (30, 20), and stays there after the release. Esc then ends the
# program with exit code 0.
#   background_drag_e2e.sh [--openbox] <program>
set -euo pipefail
source "$(dirname "$0")/x_session.sh" "$@"

read -r x y _ _ < <(geometry "$main")
[ "$x,$y" = "112,124" ] || fail "window at ($x, $y) before the drag, expected (112, 124)"
position() { geometry "$main" | cut -d" " -f1,2 | tr " " ,; }

# (5, 110) in the window lies on its background picture, clear of every control.
px=$((x + 5))
py=$((y + 110))
xdotool mousemove --sync "$px" "$py" mousedown 1
xdotool mousemove --sync $((px + 2)) $((py + 1))
[ "$(position)" = "112,124" ] || fail "window at ($(position)) after a stir of 3 pixels, expected (112, 124)"
# Past the drag distance the window catches up with the pointer, and a window
# manager takes the move over from there: it sees the pointer's motions only
# once it holds the pointer, so the last step is repeated until the window
# has followed it.
xdotool mousemove --sync $((px + 15)) $((py + 10))
wait_until '[ "$(position)" = "127,134" ]' || fail "window at ($(position)) past the drag distance, expected (127, 134)"
step_to_end() {
  xdotool mousemove --sync $((px + 29)) $((py + 20)) mousemove --sync $((px + 30)) $((py + 20))
  [ "$(position)" = "142,144" ]
}
wait_until step_to_end || fail "window at ($(position)) at the end of the drag, expected (142, 144)"
xdotool mouseup 1

# The pointer moves on alone.
xdotool mousemove --sync $((px + 200)) $((py + 150))
[ "$(position)" = "142,144" ] || fail "window at ($(position)) after the release, expected (142, 144)"

press_esc "$main"
expect_exit_code_0 "Esc after the drag"
echo "PASS: the window went with the drag by (30, 20) and stayed, Esc ended the program with exit code 0"
