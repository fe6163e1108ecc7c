#!/usr/bin/env bash
# Redraws of a tall memory pane of 64 bytes a line scrolled across 1 MB,
# line by line and page by page. Wall times are medians of interleaved
# rounds; callgrind counts instructions of one run. Run from the worktree
# after a release build:
#
#   bench/debug_memory/memory_bench.sh [BUILD_DIR] [ROUNDS]
set -eu
build=${1:-build}
rounds=${2:-5}
bench=$build/bench/memory_bench
[ -x "$bench" ] || { echo "memory_bench.sh: no $bench: build first" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
bt_add line "$bench" line
bt_add page "$bench" page
bt_run "$rounds"
for n in line page; do
  "$bench" "$n"
  printf '%-5s %8s ms  %8s KiB  %s instructions\n' "$n" "$(bt_ms $n)" "$(bt_kib $n)" "$(bt_instructions $n)"
done
bt_load
