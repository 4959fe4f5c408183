#!/usr/bin/env bash
# Starts the real program on a 1024x768 X server, presses the footer text
# 软件信息定制 of the main window, checks that the notice window appears
# centred at (355, 279) and 314x209, then closes the notice window and the
# main window with Esc, each in turn, and checks that the program runs on
# until the second has closed and then ends with exit code 0.
#   notice_window_e2e.sh <program>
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

# "x y width height" of a window.
geometry() {
  local info
  info=$(xwininfo -id "$1")
  field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
  echo "$(field "Absolute upper-left X") $(field "Absolute upper-left Y") $(field Width) $(field Height)"
}

# The program's visible windows, one id a line.
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }

wait_until() {
  for ((tenth = 0; tenth < limit * 10; ++tenth)); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Gives a window the keyboard and presses Esc in it.
press_esc() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  xdotool key --clearmodifiers Escape
}

"$program" &
pid=$!

main=$(timeout "$limit" xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) ||
  fail "no window of the program appeared within ${limit} s"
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
wait_until '! kill -0 "$pid" 2>/dev/null' || fail "the program still runs ${limit} s after both windows closed"
set +e
wait "$pid"
code=$?
set -e
[ "$code" -eq 0 ] || fail "exit code $code, expected 0"
echo "PASS: notice window centred, Esc closed each window alone, exit code 0 after both"
