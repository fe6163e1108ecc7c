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
# The steps' own times, in rounds of their own: the program prints each
# as its last line, "own MS".
own() { "$bench" "$1" "$src" | sed -n 's/^own //p'; }
bt_figures "$rounds" "$work" own floor load word regex replace
own_ms() { bt_median < "$work/$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }'; }
printf '%-8s %9s %9s %9s   %-12s %7s  %s\n' step "run ms" "own ms" KiB reference "ms" ratio
row() {
  printf '%-8s %9s %9s %9s   %-12s %7s  %s\n' "$1" "$(bt_ms "$1")" "$(own_ms "$1")" "$(bt_kib "$1")" "$2" "$(bt_ms "$2")" "$3"
}
row load floor "$(ratio "$(bt_ms load)" "$(bt_ms floor)") (runs)"
row word grep-word "$(ratio "$(own_ms word)" "$(bt_ms grep-word)") (own)"
row regex grep-regex "$(ratio "$(own_ms regex)" "$(bt_ms grep-regex)") (own)"
row replace sed-replace "$(ratio "$(own_ms replace)" "$(bt_ms sed-replace)") (own)"
printf '%-8s %9s\n' edits "$(bt_ms edits)"
echo "a run includes the load; a step's own time is the find's, the replace's or the load's alone"
echo "the load beside the floor's run, the finds and the replace by their own time beside the tool's run"
echo "$("$bench" word "$src" | head -1), grep -ow finds $(grep -ow int "$src" | wc -l)"
"$bench" edits "$src"
bt_load
