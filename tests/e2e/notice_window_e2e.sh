#!/usr/bin/env bash
# Starts the real program on a 1024x768 X server, presses the footer text
# 软件信息定制 of the main window, checks that the notice window appears
# centred at (355, 279) and 314x209, then closes the notice window and the
# main window with Esc, each in turn, and checks that the program runs on
# until the second has closed and then ends with exit code 0.
#   notice_window_e2e.sh <program>
set -euo pipefail

source "$(dirname "$0")/x_session.sh" "$@"

read -r mx my _ _ < <(geometry "$main")

xdotool mousemove $((mx + 300)) $((my + 510)) click 1
wait_until '[ "$(windows | wc -l)" -ge 2 ]' || fail "no second window after the press on the footer text"
notice=$(windows | grep -vx "$main" | head -n 1)
read -r nx ny nw nh < <(geometry "$notice")
echo "notice window $notice: ${nw}x${nh} at ($nx, $ny)"
[ "$nx,$ny" = "355,279" ] || fail "notice window at ($nx, $ny), expected (355, 279)"
[ "${nw}x${nh}" = "314x209" ] || fail "notice window ${nw}x${nh}, expected 314x209"

press_esc "$notice"
wait_until '! windows | grep -qx "$notice"' || fail "the notice window is still shown after Esc"
kill -0 "$pid" 2>/dev/null || fail "the program ended with the main window still open"
windows | grep -qx "$main" || fail "Esc in the notice window closed the main window too"

press_esc "$main"
expect_exit_code_0 "both windows closed"
echo "PASS: notice window centred, Esc closed each window alone, exit code 0 after both"
