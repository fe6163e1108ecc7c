#!/usr/bin/env bash
# The branch folding's dump against its expected text and the shape of
# each decided branch; the bit-field forwarding's message and shifts, and
# its switch; a deep chain of ifs in bounded time.
#   branch_dumps.sh CCORES CASES_DIR [SECONDS]
# With M513_RECORD=1 the expected text is written anew.
set -u
ccores=$1 cases=$2
bound=${3:-60}
work=$(mktemp -d "${TMPDIR:-/tmp}/branch_dumps.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }

src=$cases/branch_fold.c
"$ccores" -O -K3 -zmpa=Z80000000 -zmpa=z1000 "$src" "$work/fold.asm" > "$work/fold.out" 2> "$work/fold.err" ||
  say "fold: exit code $?"
got=$(grep -c '^MP SYSDBG: Delete clear branch (sysdbg option:-zmpb=z80000000)$' "$work/fold.out")
[ "$got" -eq 6 ] || say "fold: \"Delete clear branch\" $got times, not 6"
if [ "${M513_RECORD:-}" = 1 ]; then
  cp "$work/fold.out" "$cases/branch_fold.expected"
elif ! cmp -s "$cases/branch_fold.expected" "$work/fold.out"; then
  say "fold: the dump differs from branch_fold.expected:"
  diff "$cases/branch_fold.expected" "$work/fold.out" | head -40
fi

# One procedure's part of the dump, without its markers.
section() { awk -v f="; Function:$1 " 'index($0, f) == 1 { on = 1; next } /^; Function:/ { on = 0 } on' "$work/fold.out" | grep -v ' sid '; }
branches() { section "$1" | grep -cE '! [0-9a-f]+ (blt|ble|beq|bge|bgt|bne|gotbl) '; }
stores() { section "$1" | grep -c "store .*cnt:\$[0-9a-f]*:$2\$"; }
# k < 5 with k = 3: a goto and the else arm gone; 5 < k: gone.
[ "$(branches constants)" -eq 0 ] || say "constants: a branch is left"
[ "$(stores constants 1)" -eq 1 ] || say "constants: the taken arm is lost"
[ "$(stores constants 2)" -eq 0 ] || say "constants: the arm never taken is kept"
[ "$(stores constants 4)" -eq 0 ] || say "constants: 5 < k is kept"
[ "$(branches same)" -eq 0 ] || say "same: x == x is not a goto"
# The inner tests are decided by the outer ones: x < 20 always, x < 5
# never; the outer tests stay.
[ "$(branches dominated)" -eq 2 ] || say "dominated: $(branches dominated) branches, not the 2 outer ones"
[ "$(stores dominated 1)" -eq 1 ] || say "dominated: A under x < 10 is lost"
[ "$(stores dominated 2)" -eq 0 ] || say "dominated: A under x > 10, x < 5 is kept"
[ "$(branches zero)" -eq 0 ] || say "zero: an unsigned compare with 0 is left"
[ "$(stores zero 1)" -eq 0 ] || say "zero: u < 0 is kept"
[ "$(stores zero 2)" -eq 1 ] || say "zero: 0 <= u is lost"
[ "$(branches address)" -eq 0 ] || say "address: p != 0 after p = &a is left"
[ "$(branches table)" -eq 0 ] || say "table: the table jump on 7 is left"
[ "$(section table | grep -c 'store ')" -eq 1 ] || say "table: other cases than the default are kept"
[ "$(stores table 6)" -eq 1 ] || say "table: the default case is lost"

# A block no branch reaches goes, but in debug mode one with the
# markers of a block scope stays.
printf 'int g;\nint f(int x) {\n  int k = 3;\n  if (k > 5) {\n    int y = x * 2;\n    g = y;\n  }\n  return g;\n}\n' > "$work/scope.c"
scopes() {
  "$ccores" -O -K3 -g "$@" -zmpa=Z80000000 -zmpa=z1000 "$work/scope.c" "$work/scope.asm" > "$work/scope.out" 2>&1 ||
    say "scope $*: exit code $?"
  grep -cE ' sid .*\((217|218)\)$' "$work/scope.out"
}
[ "$(scopes)" -eq 0 ] || say "scope: the unreached block is kept outside debug mode"
[ "$(scopes -zmpa=1g1)" -eq 2 ] || say "scope: debug mode loses the unreached block's scope markers"
"$ccores" -O -K3 -g -zmpa=1g1 "$work/scope.c" "$work/scope.asm" > "$work/scope.out" 2>&1 || say "scope: exit code $?"
! grep -q 'MULW\|LSLW' "$work/scope.asm" || say "scope: the unreached block's code is generated in debug mode"

# A loop's range decides the tests of its body, from the induction
# records the strength reduction's collection leaves on the loop.
ranges=$cases/branch_ranges.c
"$ccores" -O -K3 -Kloopcond -zmpa=z1000 "$ranges" "$work/rec.asm" > "$work/rec.out" 2>&1 || say "ranges: exit code $?"
if grep -q 'Induction Var' "$work/rec.out"; then
  "$ccores" -O -K3 -Kloopcond -zmpa=Z80000000 -zmpa=z1000 "$ranges" "$work/ranges.asm" > "$work/fold.out" 2>&1 ||
    say "ranges: exit code $?"
  tests_on() { section "$1" | grep -cE " (blt|ble|beq|bge|bgt|bne) .*cnt:\\\$[0-9a-f]+:$2\$"; }
  [ "$(tests_on hits 20)" -eq 0 ] || say "ranges: i > 20 in 0 .. 9 is kept"
  [ "$(tests_on hits 0)" -eq 0 ] || say "ranges: i >= 0 in 0 .. 9 is kept"
  [ "$(tests_on hits 9)" -eq 1 ] || say "ranges: i == 9 in 0 .. 9 is decided"
  [ "$(tests_on not_equal 21)" -eq 1 ] || say "ranges: a loop closed by != gives a range"
  [ "$(tests_on wraps 11)" -eq 1 ] || say "ranges: an unsigned loop that wraps past its bound gives a range"
  [ "$(tests_on down 12)" -eq 0 ] || say "ranges: i > 12 in 10 .. 1 is kept"
else
  echo "ranges: no induction records on the loops, not checked"
fi

# The bit-field forwarding: the compare of a 3-bit signed field takes v
# shifted left and right by 13.
cat > "$work/bf.c" << 'EOF2'
struct S { signed int f : 3; int g : 4; } s;
struct W { int w : 16; } t;
int r;
void f(int v) {
  s.f = v;
  if (s.f == 3) r = 1;
}
int whole(int v) { t.w = v; return t.w; }
EOF2
bitfield() {
  "$ccores" -O -K3 "$@" "$work/bf.c" "$work/bf.asm" > "$work/bf.out" 2>&1 || say "bit-field $*: exit code $?"
}
bitfield -zmpa=Amsg-mpa-bitfield
grep -qE '^!opt-msg: mpa: bload/bbtest\[eq,ne\]\(0x[0-9a-f]+\) => move\([0-9a-f]+\) \+ shift\(0x[0-9a-f]+\) \+ shift\(0x[0-9a-f]+\) \+ move/bbtest\[eq,ne\] : line 6 in f$' \
  "$work/bf.out" || say "bit-field: no message for the test of s.f"
grep -qE '^!opt-msg: mpa: bload/bbtest\[eq,ne\]\(0x[0-9a-f]+\) => move\([0-9a-f]+\) \+ shift\(0\) \+ shift\(0\) \+ move/bbtest\[eq,ne\] : line 8 in whole$' \
  "$work/bf.out" || say "bit-field: a whole-word field is not forwarded without shifts"
[ "$(sed -n '/^_f:/,/RET/p' "$work/bf.asm" | grep -c '#13')" -eq 2 ] || say "bit-field: no shifts by 13 before the compare"
# The compare's value is v read again from its parameter slot, not the
# field's word.
reads_of_v() { sed -n '/^_f:/,/RET/p' "$work/bf.asm" | grep -c 'MOVW.A, @RW3+4$'; }
[ "$(reads_of_v)" -eq 2 ] || say "bit-field: the compare does not take v"
bitfield -zmpa=Amsg-mpa-bitfield -zmpa=Ano-mpa-bitfield
! grep -q 'opt-msg' "$work/bf.out" || say "no-mpa-bitfield: the forwarding still runs"
[ "$(reads_of_v)" -eq 1 ] || say "no-mpa-bitfield: the compare takes v"
bitfield
! grep -q 'opt-msg' "$work/bf.out" || say "bit-field: a message without msg-mpa-bitfield"

# A deep chain of nested ifs on one variable: each test looks at a few
# dominating ones only.
{
  echo 'int g; int f(int x) {'
  for ((i = 0; i < 2000; i++)); do echo "if (x > $i) { g += $i;"; done
  for ((i = 0; i < 2000; i++)); do echo '}'; done
  echo 'return g; }'
} > "$work/deep.c"
start=$(date +%s)
timeout $((bound * 2)) "$ccores" -O -K3 "$work/deep.c" "$work/deep.asm" > "$work/deep.out" 2>&1 || say "deep ifs: exit code $?"
took=$(($(date +%s) - start))
[ "$took" -le "$bound" ] || say "deep ifs: $took s, more than $bound s"

exit $fail
