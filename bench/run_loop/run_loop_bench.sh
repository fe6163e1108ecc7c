#!/usr/bin/env bash
# The fast simulator's run-loop benchmark: the simulated instructions per
# second of run_loop_bench, then, under callgrind, the host instructions
# per simulated instruction of its gos (WvdiExecGoMCU and all it calls).
# Run from the worktree after a release build:
#
#   bench/run_loop/run_loop_bench.sh [BUILD_DIR]
set -eu
build=${1:-build}
bench=$build/bench/run_loop_bench
[ -x "$bench" ] || { echo "run_loop_bench.sh: no $bench: build first" >&2; exit 2; }
"$bench"
if ! command -v valgrind >/dev/null; then
  echo "valgrind not found: no host instruction count"
  exit 0
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
count=2000000
valgrind --tool=callgrind --toggle-collect=WvdiExecGoMCU --callgrind-out-file="$out" "$bench" "$count" >/dev/null 2>&1
awk -v n="$count" '/^totals:/ { printf "host instructions per simulated instruction: %.1f\n", $2 / n }' "$out"
