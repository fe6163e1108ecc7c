#!/usr/bin/env bash
# DISASSEMBLE and SHOW TRACE /FILE on Wv513f3, through dbgrun:
# DISASSEMBLE of the first 64 KB (65536 one-byte instructions, a line
# each) and the trace of a long run written whole into a listing file.
# Beside each the same session without the command, so that the start-up,
# the map set-up and the run can be taken off. Prints the median wall time
# of RUNS interleaved rounds and the host instructions of one run of each
# under callgrind, with the load average. Run from the worktree after a
# release build (dbgrun, qasm513s, qlnk513s):
#
#   bench/code_trace/code_trace_bench.sh [BUILD_DIR]
#
# RUNS (5) changes the number of rounds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-5}
dbgrun=$build/bin/dbgrun
for tool in "$dbgrun" "$build/bin/qasm513s" "$build/bin/qlnk513s"; do
  [ -x "$tool" ] || { echo "code_trace_bench.sh: no $tool: build first" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cat > count.asm <<'ASM'
        .PROGRAM count
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .GLOBAL start, again, bump
start:  MOVW    A,#0
        MOVW    0x1000,A
again:  CALL    bump
        BRA     again
bump:   MOVW    A,0x1000
        INCW    A
        MOVW    0x1000,A
        RET
        .END start
ASM
"$build/bin/qasm513s" -g -cpu KQ51242 count.asm > /dev/null
"$build/bin/qlnk513s" -g -cpu KQ51242 -o count.abs count.obj > /dev/null

bank=(-c ".map 0 FFFF 3")
# Twenty thousand rounds of the loop: far more frames than the trace
# keeps (4094 on this simulator).
run=(-c ".map 0 FFFF 3" -c ".map FF0000 FFFFFF 7" -c ".load count" -c ".break FF0006 20000" -c ".go")
bt_add map_64k "$dbgrun" --no-echo --chip 2 Wv513f3 "${bank[@]}"
bt_add dasm "$dbgrun" --no-echo --chip 2 Wv513f3 "${bank[@]}" -c "DISASSEMBLE 0..FFFF"
bt_add run "$dbgrun" --no-echo --chip 2 Wv513f3 "${run[@]}"
bt_add trace_file "$dbgrun" --no-echo --chip 2 Wv513f3 "${run[@]}" -c "SHOW TRACE /FILE"

lines=$("$dbgrun" --no-echo --chip 2 Wv513f3 "${bank[@]}" -c "DISASSEMBLE 0..FFFF" | grep -c '^[0-9A-F]\{6\} ')
"$dbgrun" --no-echo --chip 2 Wv513f3 "${run[@]}" -c "SHOW TRACE /FILE" > /dev/null
echo "disassembly lines: $lines; trace listing lines: $(wc -l < TRACE.LOG)"

echo "$(bt_load) before"
bt_run "$runs"
echo "$(bt_load) after the timed runs"
printf '%-10s %10s %16s\n' run 'median ms' 'host instructions'
for name in map_64k dasm run trace_file; do
  printf '%-10s %10s %16s\n' "$name" "$(bt_ms $name)" "$(bt_instructions $name)"
done
