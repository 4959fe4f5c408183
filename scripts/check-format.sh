#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as clang-format-14 formats it
# with .clang-format; names the files that differ and fails if there are any.
# `clang-format-14 -i <file>` formats a file in place.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! tracked=$(git ls-files '*.cpp' '*.h'); then
  echo "format: the files to check are the ones git tracks, so this needs a git clone" >&2
  exit 1
fi
differ=()
while IFS= read -r file; do
  clang-format-14 --style=file "$file" | cmp -s - "$file" || differ+=("$file")
done <<<"$tracked"
if [ ${#differ[@]} -ne 0 ]; then
  echo "format: these files differ from what clang-format-14 makes of them:" >&2
  printf '  %s\n' "${differ[@]}" >&2
  exit 1
fi
echo "format: every C++ file is as clang-format-14 makes it"
