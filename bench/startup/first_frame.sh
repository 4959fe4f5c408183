#!/usr/bin/env bash
# The main window's first frame, saved and compared pixel for pixel (caret
# masked), to check that a start-up change leaves the first frame as it was:
#   bench/startup/first_frame.sh save before.png     (on the old code)
#   bench/startup/first_frame.sh save after.png      (on the new code)
#   bench/startup/first_frame.sh compare before.png after.png
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build/bench-startup"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMENQUOTE_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target first_frame_shot -j8 >/dev/null
shot="$build/bench/startup/first_frame_shot"
case "${1:-}" in
  save)
    [ $# -eq 2 ] || { echo "usage: $0 save FILE.png" >&2; exit 2; }
    out="$(realpath -m "$2")"
    XDG_RUNTIME_DIR=$(mktemp -d) xvfb-run -a -s "-screen 0 1024x768x24" "$shot" "$out"
    ;;
  compare)
    [ $# -eq 3 ] || { echo "usage: $0 compare A.png B.png" >&2; exit 2; }
    "$shot" --compare "$2" "$3"
    ;;
  *)
    echo "usage: $0 save FILE.png | compare A.png B.png" >&2
    exit 2
    ;;
esac
