#!/usr/bin/env bash
# Runs clang-tidy and clang-format over Qz's sources; any finding fails it.
#   tools/lint/run_lint.sh BUILD_DIR [JOBS]   BUILD_DIR holds compile_commands.json
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "$1" && pwd)
jobs=${2:-$(nproc 2>/dev/null || echo 2)}

# The rooms held to both checks. A room joins once its findings are fixed and its files formatted.
rooms=(model solver formats check play picture tools benchmarks platform resources dialogs editing app tests)
room_pattern="^$root/($(IFS='|'; echo "${rooms[*]}"))/"

# Every translation unit once (the fuzzers compile some twice); headers are checked where they are included.
mapfile -t units < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
  sort -u | grep -E "$room_pattern" || true)
mapfile -t sources < <(find "${rooms[@]/#/$root/}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ ${#units[@]} -eq 0 ] || [ ${#sources[@]} -eq 0 ]; then
  echo "run_lint.sh: no sources found under ${rooms[*]}" >&2
  exit 1
fi

failed=0
echo "clang-tidy: ${#units[@]} files, $jobs at a time"
# clang-tidy prints a count of the warnings it compiled past (system headers) even when none is shown.
if ! printf '%s\0' "${units[@]}" |
  xargs -0 -n 1 -P "$jobs" clang-tidy-14 -p "$build" --quiet --header-filter="$room_pattern" 2>&1 |
  sed -E '/^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$/d'; then
  failed=1
fi

echo "clang-format: ${#sources[@]} files"
printf '%s\0' "${sources[@]}" | xargs -0 -n 16 -P "$jobs" clang-format-14 --dry-run --Werror || failed=1

if [ "$failed" -ne 0 ]; then
  echo "Lint findings above: fix them (clang-format-14 -i FILE applies the layout)." >&2
  exit 1
fi
echo "No lint findings."
