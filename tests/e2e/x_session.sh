# Shared by the end-to-end scripts: sourced as
#   source x_session.sh "$@"
# with "$@" the script's arguments, [--openbox] <program>. Runs the rest of
# the script on its own 1024x768 X server, with no window manager or, with
# --openbox, under openbox once it manages the screen; then starts the program
# and waits for its first window.
#   $pid     the program's process
#   $main    its first visible window
#   $limit   seconds for each wait

if [ "${1:-}" != "--inside" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$@"
fi
shift
window_manager=""
if [ "${1:-}" = "--openbox" ]; then
  window_manager=openbox
  shift
fi
program="$1"
limit=10
pid=""
wm_pid=""

fail() {
  echo "FAIL: $*" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}

# The window manager goes with the script, whatever way it ends.
trap '[ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null; true' EXIT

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

# Waits for the program to end by itself and checks its exit code is 0.
expect_exit_code_0() {
  wait_until '! kill -0 "$pid" 2>/dev/null' || fail "the program still runs ${limit} s after $1"
  local code
  set +e
  wait "$pid"
  code=$?
  set -e
  [ "$code" -eq 0 ] || fail "exit code $code, expected 0"
}

# A window manager manages the screen once it has named itself on the root
# window.
window_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

if [ -n "$window_manager" ]; then
  "$window_manager" --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  wait_until window_manager_ready || fail "$window_manager did not manage the screen within ${limit} s"
  echo "under $window_manager"
fi

"$program" &
pid=$!

main=$(timeout "$limit" xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) ||
  fail "no window of the program appeared within ${limit} s"
[ -n "$main" ] || fail "no window of the program appeared"
