#!/usr/bin/env bash
# Runs clang-tidy and clang-format over Qz's sources; any finding fails it.
#   tools/lint/run_lint.sh BUILD_DIR [JOBS]
#       everything: what ./qz test and CI run. BUILD_DIR holds compile_commands.json.
#   tools/lint/run_lint.sh --changed [BASE] [BUILD_DIR [JOBS]]
#       a developer's quick run: the files changed since BASE (default: where the branch left main),
#       committed or not, and every translation unit that includes a changed header (as the last
#       build of BUILD_DIR, default build/asan, saw them; built units only); every unit when
#       .clang-tidy changed.
# tools/lint/README.md gives the figures behind the checks chosen and the time each run takes.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

changed_only=0
base=
if [ "${1:-}" = "--changed" ]; then
  changed_only=1
  shift
  if [ $# -gt 0 ] && [ ! -d "$1" ] && git -C "$root" rev-parse --verify --quiet "$1^{commit}" >/dev/null; then
    base=$1
    shift
  fi
  [ -n "$base" ] || base=$(git -C "$root" merge-base HEAD main 2>/dev/null || git -C "$root" rev-parse HEAD)
fi
build=$(cd "${1:-$root/build/asan}" && pwd)
jobs=${2:-$(nproc 2>/dev/null || echo 2)}

# The rooms held to both checks. A room joins once its findings are fixed and its files formatted.
rooms=(model solver formats check play picture tools benchmarks platform resources dialogs editing app tests)
present=()
for room in "${rooms[@]}"; do [ -d "$root/$room" ] && present+=("$room"); done
room_pattern="^$root/($(IFS='|'; echo "${present[*]}"))/"

# clang-tidy lints a file once for every command the compile database holds for it, and some have
# two: the fuzzers' instrumented core compiles the core's sources a second time. A database of each
# file's first command lints every translation unit once.
database=$build/lint
mkdir -p "$database"
awk '
  /^\{$/ { entry = $0; next }
  /^\},?$/ {
    if (!(file in seen)) { seen[file] = 1; printf "%s%s\n}", (count++ ? ",\n" : "[\n"), entry }
    entry = ""; next
  }
  entry != "" {
    entry = entry "\n" $0
    if (match($0, /^  "file": "/)) { file = substr($0, RLENGTH + 1); sub(/",?$/, "", file) }
  }
  END { print (count ? "\n]" : "[]") }' "$build/compile_commands.json" >"$database/compile_commands.json"

# Every translation unit; headers are checked where they are included. The test files come first:
# with gtest they take the longest, and the light core files at the end leave the shortest tail.
mapfile -t units < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$database/compile_commands.json" |
  sort -u | grep -E "$room_pattern" |
  awk -v tests="$root/tests/" 'index($0, tests) == 1 { print; next } { rest = rest $0 "\n" } END { printf "%s", rest }' ||
  true)
mapfile -t sources < <(find "${present[@]/#/$root/}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ ${#units[@]} -eq 0 ] || [ ${#sources[@]} -eq 0 ]; then
  echo "run_lint.sh: no sources found under ${present[*]}" >&2
  exit 1
fi

# Limits the units and the sources to what changed since $base. A unit is kept when it changed or
# when its last build read a changed file: ninja's record of each object's headers, with the rooms'
# include links (build/room_includes/ROOM/ROOM/...) read as the room's folder.
narrow_to_changes() {
  local names changed_list
  names=$(git -C "$root" diff --name-only "$base" --; git -C "$root" ls-files --others --exclude-standard)
  changed_list=$(printf '%s\n' "$names" | grep -E '\.(cpp|h)$' | sort -u |
    while read -r f; do [ -f "$root/$f" ] && echo "$root/$f"; done || true)
  mapfile -t sources < <(printf '%s\n' "$changed_list" | grep -E "$room_pattern" || true)
  # A change of the checks themselves concerns every unit.
  if printf '%s\n' "$names" | grep -qxF .clang-tidy; then return; fi
  local reading=()
  if [ -n "$changed_list" ] && [ -f "$build/.ninja_deps" ]; then
    local to_root
    to_root=$(realpath --relative-to="$build" "$root")
    mapfile -t reading < <(ninja -C "$build" -t deps 2>/dev/null | awk -v root="$root" -v to_root="$to_root/" \
      -v changed="$changed_list" '
      BEGIN { n = split(changed, list, "\n"); for (i = 1; i <= n; i++) wanted[list[i]] = 1 }
      function flush() { if (hit && unit != "") print unit; unit = ""; hit = 0 }
      /^[^ ]/ { flush(); next }
      {
        d = $1
        if (index(d, "room_includes/") == 1) { sub(/^room_includes\/[^\/]+\//, "", d); d = root "/" d }
        else if (index(d, to_root) == 1) d = root "/" substr(d, length(to_root) + 1)
        if (unit == "" && d ~ /\.cpp$/) unit = d
        if (d in wanted) hit = 1
      }
      END { flush() }' | sort -u)
  fi
  local kept=() unit
  for unit in "${units[@]}"; do
    if printf '%s\n' "$changed_list" "${reading[@]}" | grep -qxF "$unit"; then kept+=("$unit"); fi
  done
  units=("${kept[@]}")
}

if [ "$changed_only" -eq 1 ]; then
  narrow_to_changes
  echo "Changed since $(git -C "$root" rev-parse --short "$base"): ${#sources[@]} files"
fi

failed=0
if [ ${#units[@]} -gt 0 ]; then
  echo "clang-tidy: ${#units[@]} files, $jobs at a time"
  # clang-tidy prints a count of the warnings it compiled past (system headers) even when none is shown.
  if ! printf '%s\0' "${units[@]}" |
    xargs -0 -n 1 -P "$jobs" clang-tidy-14 -p "$database" --quiet --header-filter="$room_pattern" 2>&1 |
    sed -E '/^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$/d'; then
    failed=1
  fi
fi

if [ ${#sources[@]} -gt 0 ]; then
  echo "clang-format: ${#sources[@]} files"
  printf '%s\0' "${sources[@]}" | xargs -0 -n 16 -P "$jobs" clang-format-14 --dry-run --Werror || failed=1
fi

if [ "$failed" -ne 0 ]; then
  echo "Lint findings above: fix them (clang-format-14 -i FILE applies the layout)." >&2
  exit 1
fi
echo "No lint findings."
