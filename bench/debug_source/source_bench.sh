#!/usr/bin/env bash
# Scrolling a source window over a generated 100 000-line assembly source,
# by lines and by pages, source only and mixed. Wall times are medians of
# interleaved rounds; callgrind counts instructions of one run.
# Run from the worktree after a release build:
#
#   bench/debug_source/source_bench.sh [BUILD_DIR] [ROUNDS] [STEPS]
set -eu
build=${1:-build}
rounds=${2:-5}
steps=${3:-2000}
bench=$build/bench/source_bench
[ -x "$bench" ] || { echo "source_bench.sh: no $bench: build first" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
for mode in source mixed; do
  for how in lines pages; do bt_add "$mode-$how" "$bench" "$mode" "$how" "$steps"; done
done
bt_run "$rounds"
for mode in source mixed; do
  for how in lines pages; do
    "$bench" "$mode" "$how" "$steps"
    printf '%-13s %8s ms for %s steps  %8s KiB  %s instructions\n' "$mode-$how" "$(bt_ms "$mode-$how")" "$steps" \
      "$(bt_kib "$mode-$how")" "$(bt_instructions "$mode-$how")"
  done
done
bt_load
