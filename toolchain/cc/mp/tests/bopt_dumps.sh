#!/usr/bin/env bash
# The branch tidying after each procedure: the shape each case leaves in
# the "Branch Opt" dump; a long chain of jumps in bounded time.
#   bopt_dumps.sh CCORES CASES_DIR [SECONDS]
set -u
ccores=$1 cases=$2
bound=${3:-60}
work=$(mktemp -d "${TMPDIR:-/tmp}/bopt_dumps.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }

"$ccores" -O -K1 -zmpa=Z80000020 "$cases/bopt.c" "$work/bopt.asm" > "$work/bopt.out" 2> "$work/bopt.err" ||
  say "bopt: exit code $?"
got=$(grep -c '^MP SYSDBG: Branch Opt (sysdbg option:-zmpb=z80000020)$' "$work/bopt.out")
[ "$got" -eq 6 ] || say "bopt: \"Branch Opt\" $got times, not 6"

section() { awk -v f="; Function:$1 " 'index($0, f) == 1 { on = 1; next } /^; Function:|^MP SYSDBG/ { on = 0 } on' "$work/bopt.out" | grep -v ' sid '; }
count() { section "$1" | grep -cE "$2"; }
branch='! [0-9a-f]+ (blt|ble|beq|bge|bgt|bne) '
jump='! [0-9a-f]+ goto '
# if (x < y) goto L; goto M; L: becomes if (x >= y) goto M.
[ "$(count over_goto "$jump")" -eq 0 ] || say "over_goto: a goto is left"
[ "$(count over_goto '! [0-9a-f]+ bge ')" -eq 1 ] || say "over_goto: no single bge"
[ "$(count over_goto "$branch")" -eq 1 ] || say "over_goto: $(count over_goto "$branch") branches, not 1"
# x == 1 or x != 1: always taken, one block.
[ "$(count pair "$branch|$jump")" -eq 0 ] || say "pair: a branch or goto is left"
[ "$(count pair '^; \$label')" -eq 1 ] || say "pair: $(count pair '^; \$label') blocks, not 1"
[ "$(count pair '! [0-9a-f]+ mult ')" -eq 1 ] || say "pair: the taken arm is lost"
# The chain of gotos is gone, the test to the end kept.
[ "$(count chain "$jump")" -eq 0 ] || say "chain: a goto is left"
[ "$(count chain "$branch")" -eq 1 ] || say "chain: the test is lost"
[ "$(count chain '! [0-9a-f]+ store ')" -eq 1 ] || say "chain: the store is lost"
# 40 + 40 operations stay two blocks, 40 + 39 become one.
[ "$(count merge80 '^; \$label')" -eq 2 ] || say "merge80: $(count merge80 '^; \$label') blocks, not 2"
[ "$(count merge79 '^; \$label')" -eq 1 ] || say "merge79: $(count merge79 '^; \$label') blocks, not 1"
[ "$(count merge79 '! [0-9a-f]+ store ')" -eq 79 ] || say "merge79: stores lost"
# The endless loop keeps its body.
[ "$(count endless '! [0-9a-f]+ store ')" -eq 1 ] || say "endless: the loop body is lost"

# A chain of 1000 jumps, each to the next, and branches into it.
{
  echo "int g;"
  echo "int f(int x) {"
  for i in $(seq 1 1000); do echo "  if (x == $i) goto L$((i + 1)); goto L$i; L$i:"; done
  echo "  L1001: return g + x;"
  echo "}"
} > "$work/chain.c"
start=$(date +%s)
timeout $((bound * 4)) "$ccores" -O -K1 "$work/chain.c" "$work/chain.asm" > /dev/null 2>&1 || say "chain of 1000: exit code $?"
took=$(($(date +%s) - start))
[ "$took" -le "$bound" ] || say "chain of 1000: $took s, over $bound s"
exit $fail
