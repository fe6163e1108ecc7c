#!/bin/sh
# An internal error of the code output (a data object of alignment 3,
# made by the test program) prints its two lines, ends the run with 16
# and leaves no assembly file: an older one stays as it was.
#   co_broken_ir.sh BROKEN_CCORES
set -u
ccores=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
printf '#line 7 "t.c"\nint x;\nchar c;\n' > t.c
printf 'Internal Error at BE5b@s_dtmain@x_data_sort()@181/*Illegal Align*/\n' > want
fail=0
"$ccores" t.c out.asm > got
code=$?
# The second line names the last source position the passes met.
{ head -1 got | cmp -s want - && [ "$(wc -l < got)" -eq 2 ] && sed -n 2p got | grep -q '^               in .*@[0-9]*$'; } ||
  { echo "output:"; cat got; fail=1; }
[ "$code" -eq 16 ] || { echo "exit code $code, not 16"; fail=1; }
[ ! -e out.asm ] || { echo "out.asm was written"; fail=1; }
[ -z "$(ls -A | grep -v '^t.c$\|^want$\|^got$')" ] || { echo "files left:"; ls -A; fail=1; }
printf 'older\n' > out.asm
"$ccores" t.c out.asm > got
code=$?
[ "$code" -eq 16 ] || { echo "second run: exit code $code, not 16"; fail=1; }
[ "$(cat out.asm)" = older ] || { echo "the older out.asm changed:"; cat out.asm; fail=1; }
exit $fail
