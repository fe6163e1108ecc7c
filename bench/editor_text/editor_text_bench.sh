#!/usr/bin/env bash
# The editor's text engine on a 100 000-line C source made of the suite's
# own sources, each figure beside the same file's floor: loading beside
# reading it into a std::string split into lines, the finds beside grep,
# replacing beside sed. Wall times are medians of interleaved rounds.
# Run from the worktree after a release build:
#
#   bench/editor_text/editor_text_bench.sh [BUILD_DIR] [ROUNDS]
set -eu
build=${1:-build}
rounds=${2:-5}
bench=$build/bench/editor_text_bench
[ -x "$bench" ] || { echo "editor_text_bench.sh: no $bench: build first" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
root=$(cd "$here/.." && pwd)
. "$here/bench_timing.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/editor_text.XXXXXX")
trap 'rm -rf "$work"' EXIT
src=$work/big.c
: > "$src"
while [ "$(wc -l < "$src")" -lt 100000 ]; do
  cat "$root"/examples/c/*.c "$root"/toolchain/cc/runtime/libc/*.c >> "$src"
done
head -n 100000 "$src" > "$work/src.c" && mv "$work/src.c" "$src"
echo "$(wc -l < "$src") lines, $(wc -c < "$src") bytes"

for mode in floor load word regex replace edits; do bt_add "$mode" "$bench" "$mode" "$src"; done
bt_add grep-word grep -c -w int "$src"
bt_add grep-regex grep -c 'int[[:blank:]]' "$src"
bt_add sed-replace sed 's/int/INT/g' "$src"
bt_run "$rounds"
row() { printf '%-8s %7s ms  %8s KiB   %-12s %7s ms\n' "$1" "$(bt_ms "$1")" "$(bt_kib "$1")" "$2" "$3"; }
row load floor "$(bt_ms floor)"
row word grep-word "$(bt_ms grep-word)"
row regex grep-regex "$(bt_ms grep-regex)"
row replace sed-replace "$(bt_ms sed-replace)"
row edits - -
echo "the finds, the replace and the edits include the load"
echo "$("$bench" word "$src"), grep -ow finds $(grep -ow int "$src" | wc -l)"
"$bench" edits "$src"
bt_load
