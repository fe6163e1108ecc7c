#!/usr/bin/env bash
# The debugger's line assembler beside the assembler qasm513s on the same
# LINES (100000) instruction lines: the fixture's lines without its
# branches (whose targets would leave their reach), repeated in one code
# section. Each side reads the file and turns every line into its bytes
# (qasm513s writing its object as well). Prints the median wall time of
# RUNS (5) interleaved rounds and the instructions under callgrind of one
# run. Run from the worktree after a release build:
#
#   bench/line_asm/line_asm_bench.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-5}
lines=${LINES:-100000}
for f in "$build/bench/line_asm_bench" "$build/bin/qasm513s"; do
  [ -e "$f" ] || { echo "line_asm_bench.sh: no $f: build first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fixture=$here/../../debugger/engine/tests/programs/asm_lines.asm
grep -E '^ {8}[A-Z]' "$fixture" | grep -vE '^ {8}(B[A-Z]*|CBNE|CWBNE|DBNZ|DWBNZ|SBBS) ' > "$work/one.txt"
{
  echo "        .PROGRAM bench"
  # Sections of at most 32 KiB, so that addresses stay in their bank.
  n=0 section=0
  while [ "$n" -lt "$lines" ]; do
    printf '        .SECTION CODE%d, CODE, LOCATE=0x%02X0000\n' "$section" $((0x10 + section))
    count=$(( lines - n < 4000 ? lines - n : 4000 ))
    awk -v c="$count" '{ l[NR] = $0 } END { for (i = 0; i < c; i++) print l[i % NR + 1] }' "$work/one.txt"
    n=$((n + count)) section=$((section + 1))
  done
  echo "        .END"
} > "$work/lines.asm"
cd "$work"
bt_add line_asm "$build/bench/line_asm_bench" lines.asm
bt_add qasm513s "$build/bin/qasm513s" -cpu KQ51242 -o lines.obj lines.asm
bt_run "$runs"
echo "$lines lines, $(bt_load)"
for name in line_asm qasm513s; do
  printf '%-10s %8s ms %14s instructions (exit %s)\n' "$name" "$(bt_ms $name)" "$(bt_instructions $name)" "$(bt_rc $name)"
done
