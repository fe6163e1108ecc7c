#!/usr/bin/env bash
# The phase driver's timer and dumps through ccores, and the information
# dumps of the coordinate ids, against their expected texts.
#   mp_driver.sh CCORES CASES_DIR
set -u
ccores=$1 cases=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/mp_driver.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }

# -zmpa=T: a start and an end line with its time for every stage.
"$ccores" -O -K2 -zmpa=T "$cases/listing.c" "$work/t.asm" > "$work/out" 2> "$work/err"
code=$?
[ "$code" -eq 0 ] || say "timer run: exit code $code"
[ -s "$work/t.asm" ] || say "timer run: no assembly written"
for stage in "control flow" "dataflow collect start" "dataflow ana start" "GeneralOptimize"; do
  grep -qx "MP:start $stage " "$work/err" || say "no start line of $stage"
  grep -Eqx "MP:end   $stage [0-9]+\.[0-9]{6}" "$work/err" || say "no end line of $stage with its time"
done
starts=$(grep -c '^MP:start ' "$work/err")
ends=$(grep -c '^MP:end   ' "$work/err")
[ "$starts" -eq "$ends" ] || say "$starts start lines, $ends end lines"
[ "$fail" -eq 0 ] || cat "$work/err"

# Golden dumps: the control-flow listing (bit 1, listings only), the
# coordinate-id information at the assignment (mc9), the use ratio (mc8)
# and the alias dump (mx).
check() {
  local name=$1 stream=$2
  shift 2
  "$ccores" "$@" > "$work/$name.out" 2> "$work/$name.err"
  local code=$?
  [ "$code" -eq 0 ] || say "$name: exit code $code"
  if ! cmp -s "$cases/$name.expected" "$work/$name.$stream"; then
    say "$name: the dump differs from $name.expected:"
    diff "$cases/$name.expected" "$work/$name.$stream" | head -40
  fi
}
check listing out -O -K2 -Kloopcond -zdbg=A -zmpa=Z80000002 "$cases/listing.c" "$work/l.asm"
check info err -O -K2 -Kloopcond -zmpa=mc9 "$cases/info.c" "$work/i.asm"
check ratio err -O -K2 -Kloopcond -zmpa=mc8 "$cases/info.c" "$work/r.asm"
check alias err -O -K2 -Kloopcond -zmpa=mx "$cases/info.c" "$work/a.asm"

# More candidates than the o letter's 2039 ids: the rest get none, and the
# procedure is marked; no error.
{
  echo "void f(void) {"
  for i in $(seq 0 2099); do echo "  int v$i;"; done
  for i in $(seq 0 2099); do echo "  v$i = 0;"; done
  echo "}"
} > "$work/many.c"
"$ccores" -O -K2 -zmpa=o -zmpa=mc9 "$work/many.c" "$work/m.asm" > "$work/m.out" 2> "$work/m.err"
code=$?
[ "$code" -eq 0 ] || say "overflow run: exit code $code"
grep -A7 '^!: f :: OPT MESSAGE' "$work/m.err" | grep -q '^! Exist_cid_overflow is 1$' || say "no overflow mark for f"
grep -A4 '^!: f :: OPT MESSAGE' "$work/m.err" | grep -q '00000001   000007f7   000007f8   000007f8$' ||
  say "f's general ids are not 1 to 2039"

# The inline-assembler limit: a unit with more asm statements (with
# operands) than the limit is not optimised at all, so no stage runs; with
# exactly the limit it is.
asm_unit() {
  echo "int g;"
  echo "void f(void) {"
  for i in $(seq 1 "$1"); do echo "  __asm(\" MOV A, {g}\");"; done
  echo "}"
}
asm_unit 3 > "$work/asm3.c"
"$ccores" -O -K2 -zmpa=as2 -zmpa=T "$work/asm3.c" "$work/asm3.asm" > /dev/null 2> "$work/asm3.err"
code=$?
[ "$code" -eq 0 ] || say "asm limit: exit code $code"
grep -q '^MP:start' "$work/asm3.err" && say "a unit past the asm limit was optimised"
"$ccores" -O -K2 -zmpa=as3 -zmpa=T "$work/asm3.c" "$work/asm3.asm" > /dev/null 2> "$work/asm3.err"
grep -qx 'MP:start control flow ' "$work/asm3.err" || say "a unit at the asm limit was not optimised"

# a1 leaves after the control-flow stage: no data flow, and the unit still
# compiles.
"$ccores" -O -K2 -zmpa=a1 -zmpa=T "$cases/listing.c" "$work/a1.asm" > /dev/null 2> "$work/a1.err"
code=$?
[ "$code" -eq 0 ] && [ -s "$work/a1.asm" ] || say "a1: exit code $code"
grep -qx 'MP:start control flow ' "$work/a1.err" || say "a1: no control-flow stage"
grep -q '^MP:start dataflow' "$work/a1.err" && say "a1: the data flow ran"

# One global used in thirty thousand blocks: its alias vectors are built
# once for the variable, not once for each use against every other use
# (the test's time limit catches the quadratic walk).
{
  echo "int g;"
  echo "int f(int n) {"
  for i in $(seq 0 29999); do echo "  if (n == $i) g += $i;"; done
  echo "  return g;"
  echo "}"
} > "$work/uses.c"
"$ccores" -O -K2 "$work/uses.c" "$work/u.asm" > "$work/u.out" 2>&1
code=$?
[ "$code" -eq 0 ] && [ -s "$work/u.asm" ] || { say "many uses: exit code $code"; head -5 "$work/u.out"; }
exit $fail
