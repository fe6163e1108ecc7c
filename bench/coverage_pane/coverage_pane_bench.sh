#!/usr/bin/env bash
# A coverage window pane scrolled from 0 to 0xFFFFFF at 16 addresses a
# cell, by pages and by lines. Wall times are medians of interleaved
# rounds; callgrind counts instructions of one run. Run from the worktree
# after a release build:
#
#   bench/coverage_pane/coverage_pane_bench.sh [BUILD_DIR] [ROUNDS]
set -eu
build=${1:-build}
rounds=${2:-5}
bench=$build/bench/coverage_pane_bench
[ -x "$bench" ] || { echo "coverage_pane_bench.sh: no $bench: build first" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
bt_add page "$bench" page
bt_add line "$bench" line
bt_run "$rounds"
"$bench" page
"$bench" line
for n in page line; do
  printf '%-5s %8s ms  %8s KiB  %s instructions\n' "$n" "$(bt_ms $n)" "$(bt_kib $n)" "$(bt_instructions $n)"
done
bt_load
