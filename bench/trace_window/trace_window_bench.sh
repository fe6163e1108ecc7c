#!/usr/bin/env bash
# Trace window screens at 100 positions spread over a 65,536-frame trace
# and over one sixteen times as long: a screen costs the same over both.
# Wall times are medians of interleaved rounds; callgrind counts
# instructions of one run. Run from the worktree after a release build:
#
#   bench/trace_window/trace_window_bench.sh [BUILD_DIR] [ROUNDS] [PASSES]
set -eu
build=${1:-build}
rounds=${2:-5}
passes=${3:-5}
bench=$build/bench/trace_window_bench
[ -x "$bench" ] || { echo "trace_window_bench.sh: no $bench: build first" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
bt_add frames64k "$bench" 65536 "$passes"
bt_add frames1m "$bench" 1048576 "$passes"
bt_run "$rounds"
"$bench" 65536 "$passes"
"$bench" 1048576 "$passes"
for t in frames64k frames1m; do
  printf '%-9s %8s ms for %s screens  %8s KiB  %s instructions\n' "$t" "$(bt_ms $t)" "$((passes * 100))" \
    "$(bt_kib $t)" "$(bt_instructions $t)"
done
bt_load
