#!/usr/bin/env bash
# Update passes over every menu command id (35200 to 35806) through the
# core's command routing, without a target and in a stopped session on
# Wv513f3: the median wall time of RUNS interleaved rounds of PASSES
# passes each, and the host instructions under callgrind of PASSES and of
# 2 x PASSES passes, whose difference is the cost of PASSES passes alone
# (start and session excluded): per pass and per id it should not grow
# with the count.
# Run from the worktree after a release build:
#
#   bench/update_pass/update_pass_bench.sh [BUILD_DIR]
#
# RUNS (5) and PASSES (1000) change the sizes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-5}
passes=${PASSES:-1000}
bench=$build/bench/update_pass_bench
[ -x "$bench" ] || { echo "update_pass_bench.sh: no $bench: build first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n' > "$work/sim.sup"
cd "$work"
export XDG_CONFIG_HOME=$work

bt_add none "$bench" "$passes"
bt_add sim "$bench" "$passes" "$work/sim.sup"
echo "none: $("$bench" "$passes" 2>/dev/null)"
echo "sim:  $("$bench" "$passes" "$work/sim.sup" 2>/dev/null)"
echo "$(bt_load) before"
bt_run "$runs"
echo "$(bt_load) after the timed runs"
ids=607
printf '%-6s %10s %18s %18s %14s %12s\n' state 'median ms' "insns $passes" "insns $((2 * passes))" 'insns/pass' 'insns/id'
for name in none sim; do
  extra=()
  [ "$name" = sim ] && extra=("$work/sim.sup")
  one=$(bt_count "$bench" "$passes" "${extra[@]}")
  two=$(bt_count "$bench" $((2 * passes)) "${extra[@]}")
  per=$(awk -v a="$one" -v b="$two" -v n="$passes" 'BEGIN { if (a ~ /^[0-9]+$/) printf "%.0f", (b - a) / n; else print "-" }')
  id=$(awk -v p="$per" -v n="$ids" 'BEGIN { if (p ~ /^[0-9]+$/) printf "%.1f", p / n; else print "-" }')
  printf '%-6s %10s %18s %18s %14s %12s\n' "$name" "$(bt_ms $name)" "$one" "$two" "$per" "$id"
done
