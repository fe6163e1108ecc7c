#!/usr/bin/env bash
# The viewer's benchmark: a redraw of 16 panes 1920 pixels wide at zoom
# 1/128, a value search over 4 million samples, and opening a log of 64
# samples against one of 4 million (which must cost the same). Wall times
# are medians of interleaved rounds; callgrind counts instructions of one
# run of each. Run from the worktree after a release build:
#
#   bench/ramview/ramview_bench.sh [BUILD_DIR] [ROUNDS]
set -eu
build=${1:-build}
rounds=${2:-7}
bench=$build/bench/ramview_bench
[ -x "$bench" ] || { echo "ramview_bench.sh: no $bench: build first" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/ramview_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$bench" make "$work"
. "$here/bench_timing.sh"
bt_add draw16 "$bench" draw "$work/draw16.srl" 10
bt_add search4M "$bench" search "$work/search.srl"
bt_add open64 "$bench" open "$work/small.srl"
bt_add open4M "$bench" open "$work/search.srl"
bt_run "$rounds"
"$bench" draw "$work/draw16.srl" 10
"$bench" search "$work/search.srl"
for n in draw16 search4M open64 open4M; do
  printf '%-9s %8s ms  %8s KiB  %s instructions\n' "$n" "$(bt_ms $n)" "$(bt_kib $n)" "$(bt_instructions $n)"
done
bt_load
