#!/usr/bin/env bash
# A go over the run-loop benchmark's program (run_loop/loop.asm, a loop
# that never ends) on Wv513f3 through the debugger module, driven by
# dbgrun (the run on the module's execution thread, the run wait pumping
# the progress box), beside the same go through the test host simrun:
# dbgrun stops the run after GOS - 1 polls of its box, simrun asks for
# GOS budgets of the target (100000 instructions each). dbgrun's target
# runs between the box's polls, so how far it gets follows the two
# threads' pace: the figures are compared per simulated instruction (the
# timer of a run beside the timed ones). The difference is what the
# module's run control costs. Prints the median wall time of RUNS
# interleaved rounds of each and the host instructions of one run of each
# under callgrind, with the load average.
# Run from the worktree after a release build:
#
#   bench/dbgrun_go/dbgrun_go_bench.sh [BUILD_DIR]
#
# RUNS (5) and GOS (1001) change the sizes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-5}
gos=${GOS:-1001}
program=$build/bench/run_loop/loop.abs
for f in "$build/bin/dbgrun" "$build/bin/simrun" "$program"; do
  [ -e "$f" ] || { echo "dbgrun_go_bench.sh: no $f: build first" >&2; exit 2; }
done
budget=100000

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/loop.abs"
cd "$work"

bt_add dbgrun "$build/bin/dbgrun" --no-echo --stop-after $((gos - 1)) Wv513f3 \
  -c ".map 0 FFFF 3" -c ".map FF0000 FFFFFF 7" -c ".image loop.abs" -c ".go"
bt_add simrun "$build/bin/simrun" Wv513f3 \
  -c "session open; map 0 FFFF 3; map FF0000 FFFFFF 7; load loop.abs; go $((gos * budget)); timer"

# The timer's lines: "From Initialize: N[Step]" counts the instructions.
steps() {
  "$build/tests/$1" --no-echo --stop-after $((gos - 1)) Wv513f3 -c ".map 0 FFFF 3" \
    -c ".map FF0000 FFFFFF 7" -c ".image loop.abs" -c ".go" -c ".timer" 2>/dev/null |
    awk -F'[ :[]+' '/^From Initialize:.*\[Step\]/ { print $3; exit }' || true
}
d=$(steps dbgrun)
s=$("$build/bin/simrun" Wv513f3 -c "session open; map 0 FFFF 3; map FF0000 FFFFFF 7; load loop.abs; go $((gos * budget)); timer" |
      sed -n 's/.* insns=\([0-9]*\) .*/\1/p')
echo "simulated instructions: dbgrun $d, simrun $s ($gos gos of $budget)"

echo "$(bt_load) before"
bt_run "$runs"
echo "$(bt_load) after the timed runs"
declare -A simulated=([dbgrun]=$d [simrun]=$s)
printf '%-12s %10s %16s %14s\n' host 'median ms' 'host instructions' 'ms per M sim'
for name in dbgrun simrun; do
  ms=$(bt_ms $name)
  per=$(awk -v ms="$ms" -v n="${simulated[$name]:-0}" 'BEGIN { if (n > 0) printf "%.2f", ms * 1e6 / n; else print "-" }')
  printf '%-12s %10s %16s %14s\n' "$name" "$ms" "$(bt_instructions $name)" "$per"
done
