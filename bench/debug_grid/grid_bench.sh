#!/usr/bin/env bash
# A full-screen repaint of a debug window's text grid: the model's runs
# alone and the widget painting them, N repaints a run. Wall times are
# medians of interleaved rounds; callgrind counts instructions of one run.
# Run from the worktree after a release build:
#
#   bench/debug_grid/grid_bench.sh [BUILD_DIR] [ROUNDS] [REPAINTS]
set -eu
build=${1:-build}
rounds=${2:-5}
repaints=${3:-200}
bench=$build/bench/grid_bench
[ -x "$bench" ] || { echo "grid_bench.sh: no $bench: build first" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
. "$here/bench_timing.sh"
bt_add model "$bench" model "$repaints"
bt_add widget "$bench" widget "$repaints"
bt_run "$rounds"
"$bench" model "$repaints"
"$bench" widget "$repaints"
for n in model widget; do
  printf '%-7s %8s ms for %s repaints  %8s KiB  %s instructions\n' "$n" "$(bt_ms $n)" "$repaints" "$(bt_kib $n)" \
    "$(bt_instructions $n)"
done
bt_load
