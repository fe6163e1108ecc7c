#!/usr/bin/env bash
# The memory commands over large areas on Wv513f3, through dbgrun: DUMP of
# the first megabyte (65536 lines of 16 bytes, read a line at a time) and
# SEARCH MEMORY over the whole 16 MB space for a pattern it does not hold
# (the engine asks the target in chunks of the target's search count).
# Beside each the same session without the command (a map of the first
# megabyte for the dump, of the whole space for the search), so that the
# start-up and the simulator's map set-up can be taken off. Prints the median wall time of RUNS interleaved rounds
# and the host instructions of one run of each under callgrind, with the
# load average. Run from the worktree after a release build:
#
#   bench/cmd_memory/cmd_memory_bench.sh [BUILD_DIR]
#
# RUNS (7) changes the number of rounds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-7}
dbgrun=$build/bin/dbgrun
[ -x "$dbgrun" ] || { echo "cmd_memory_bench.sh: no $dbgrun: build first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

megabyte=(-c ".map 0 FFFFF 3")
space=(-c ".map 0 FFFF 3" -c ".map 10000 FFFFFF 3")
bt_add map_1m "$dbgrun" --no-echo Wv513f3 "${megabyte[@]}"
bt_add dump "$dbgrun" --no-echo Wv513f3 "${megabyte[@]}" -c "DUMP 0..FFFFF"
bt_add map_16m "$dbgrun" --no-echo Wv513f3 "${space[@]}"
bt_add search "$dbgrun" --no-echo Wv513f3 "${space[@]}" -c "SEARCH MEMORY 0..FFFFFF = 12, 34, 56"

# What the two commands print: 65536 dump lines and the header, "Not found".
lines=$("$dbgrun" --no-echo Wv513f3 "${megabyte[@]}" -c "DUMP 0..FFFFF" | grep -c '^[0-9A-F]\{6\}  ')
found=$("$dbgrun" --no-echo Wv513f3 "${space[@]}" -c "SEARCH MEMORY 0..FFFFFF = 12, 34, 56" | tail -1)
echo "dump lines: $lines; search: $found"

echo "$(bt_load) before"
bt_run "$runs"
echo "$(bt_load) after the timed runs"
printf '%-8s %10s %16s\n' run 'median ms' 'host instructions'
for name in map_1m dump map_16m search; do
  printf '%-8s %10s %16s\n' "$name" "$(bt_ms $name)" "$(bt_instructions $name)"
done
