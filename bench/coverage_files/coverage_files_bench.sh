#!/usr/bin/env bash
# The coverage map and files over one megabyte on Wv513f3, through dbgrun:
# SHOW COVERAGE/GENERAL of an area 0-FFFFF (1024 lines of 1024 addresses,
# every flag read from the simulator), SAVE/COVERAGE of that area (a
# 512-byte header and 512 KB of flags) and LOAD/COVERAGE of the file it
# wrote. Beside them the same session with the area set and nothing else,
# so that the start-up and the area's set-up can be taken off. Prints the
# median wall time of RUNS interleaved rounds and the host instructions of
# one run of each under callgrind, with the load average. Run from the
# worktree after a release build:
#
#   bench/coverage_files/coverage_files_bench.sh [BUILD_DIR]
#
# RUNS (5) changes the number of rounds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-5}
dbgrun=$build/bin/dbgrun
[ -x "$dbgrun" ] || { echo "coverage_files_bench.sh: no $dbgrun: build first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

area=(-c ".map 0 FFFFF 3" -c "SET COVERAGE 0..FFFFF")
"$dbgrun" --no-echo Wv513f3 "${area[@]}" -c "SAVE/COVERAGE kept" > /dev/null
bt_add area "$dbgrun" --no-echo Wv513f3 "${area[@]}"
bt_add show "$dbgrun" --no-echo Wv513f3 "${area[@]}" -c "SHOW COVERAGE/GENERAL 0..FFFFF"
bt_add save "$dbgrun" --no-echo Wv513f3 "${area[@]}" -c "SAVE/COVERAGE saved"
bt_add load "$dbgrun" --no-echo Wv513f3 -c ".map 0 FFFFF 3" -c "LOAD/COVERAGE kept"

# What the commands leave: the map's lines, the file's size, the area loaded.
lines=$("$dbgrun" --no-echo Wv513f3 "${area[@]}" -c "SHOW COVERAGE/GENERAL 0..FFFFF" | grep -c '^[0-9A-F]\{6\}  ')
size=$(stat -c %s kept.cov)
loaded=$("$dbgrun" --no-echo Wv513f3 -c ".map 0 FFFFF 3" -c "LOAD/COVERAGE kept" -c "SHOW COVERAGE/STATUS" | tail -1)
echo "map lines: $lines; file bytes: $size; loaded area: $loaded"

echo "$(bt_load) before"
bt_run "$runs"
echo "$(bt_load) after the timed runs"
printf '%-6s %10s %16s\n' run 'median ms' 'host instructions'
for name in area show save load; do
  printf '%-6s %10s %16s\n' "$name" "$(bt_ms $name)" "$(bt_instructions $name)"
done
