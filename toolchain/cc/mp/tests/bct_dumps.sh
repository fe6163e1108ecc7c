#!/usr/bin/env bash
# The count-down branch through ccores at -O -K2 in the shape loops have
# without the loop options: the loop dump against its expected text, the
# loops that convert with their counts, and those that must not.
#   bct_dumps.sh CCORES CASES_DIR
# With M513_RECORD=1 the expected text is written anew.
# The first peephole stage's copy forwarding is off (-zmpa=x200000)
# throughout: the sub-phases are read on the front end's moves.
set -u
ccores=$1 cases=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/bct_dumps.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }
src=$cases/bct.c

"$ccores" -zmpa=x200000 -O -K2 -Kunroll -zmpa=Z80000000 -zmpa=z40000 "$src" "$work/bct.asm" > "$work/bct.out" 2>&1 ||
  say "loop dump: exit code $?"
if [ "${M513_RECORD:-}" = 1 ]; then
  cp "$work/bct.out" "$cases/bct.expected"
elif ! cmp -s "$cases/bct.expected" "$work/bct.out"; then
  say "the dump differs from bct.expected:"
  diff "$cases/bct.expected" "$work/bct.out" | head -40
fi

# One loop dump a procedure, in source order: up, by_two, equal, narrow,
# twice. Only the first two close with bct.
latches=$(awk '/Change BCT/ { n++ } / (bct|blt|ble|beq|bne|bgt|bge) / && n { last[n] = $4 }
  END { for (i = 1; i <= n; i++) printf "%s ", last[i] }' "$work/bct.out")
[ "$latches" = "bct bct beq blt blt " ] || say "latches: $latches, not bct bct beq blt blt"

# The counts, computed before the guard: n as it is, and n / 2 + 1.
"$ccores" -zmpa=x200000 -O -K2 -Kunroll -zmpa=Z80000000 -zmpa=c20000 "$src" "$work/c.asm" > "$work/c.out" 2>&1 ||
  say "count dump: exit code $?"
proc() { awk -v p="Function:$1 " 'index($0, p) { on = 1; next } /Function:/ { on = 0 } on' "$work/c.out"; }
proc up | grep -q 'move    u2 prg:$[0-9a-f]*: std:' || say "up: the count is not n"
proc up | grep -q ' div \| sub ' && say "up: the count is not n alone"
proc by_two | grep -q 'div     u2 std:$[0-9a-f]*: std:$[0-9a-f]*: cnt:$[0-9a-f]*:2$' || say "by_two: no division by 2"
proc by_two | grep -q 'add     u2 prg:$[0-9a-f]*: std:$[0-9a-f]*: cnt:$[0-9a-f]*:1$' || say "by_two: no + 1"
exit $fail
