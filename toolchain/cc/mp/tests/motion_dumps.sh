#!/usr/bin/env bash
# Invariant movement, array elements in scalars and the removable-store
# test through ccores: their sub-phase dumps against the expected texts,
# and the shape each small program must show in them.
#   motion_dumps.sh CCORES CASES_DIR [SECONDS]
# With M513_RECORD=1 the expected texts are written anew.
# The first peephole stage's copy forwarding is off (-zmpa=x200000)
# throughout: the sub-phases are read on the front end's moves.
set -u
ccores=$1 cases=$2
bound=${3:-30}
work=$(mktemp -d "${TMPDIR:-/tmp}/motion_dumps.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }

# NAME BIT TITLE COUNT OPTIONS...: the dump of one bit on motion.c.
check() {
  local name=$1 bit=$2 title=$3 count=$4
  shift 4
  "$ccores" -zmpa=x200000 -O "$@" -Kloopcond -zmpa=Z80000000 -zmpa=z"$bit" "$cases/motion.c" "$work/$name.asm" > "$work/$name.out" 2>&1 ||
    say "$name: exit code $?"
  local got
  got=$(grep -c "^MP SYSDBG: $title (sysdbg option:-zmpb=z80000000)\$" "$work/$name.out")
  [ "$got" -eq "$count" ] || say "$name: \"$title\" $got times, not $count"
  if [ "${M513_RECORD:-}" = 1 ]; then
    cp "$work/$name.out" "$cases/$name.expected"
  elif ! cmp -s "$cases/$name.expected" "$work/$name.out"; then
    say "$name: the dump differs from $name.expected:"
    diff "$cases/$name.expected" "$work/$name.out" | head -40
  fi
}
# Four procedures, three loops.
check motion_mvcc 8000 "Invariant movement" 7 -K2
check motion_aegt 20000 "Generate VAR from Sub GEN" 7 -K2

# NAME OPTIONS...: the source on standard input, the dumps of bit 8000
# (invariant movement) in $work/NAME.out without statement markers;
# $work/NAME.loop holds the loop's dump, $work/NAME.proc the procedure's.
mvcc() {
  local name=$1
  shift
  cat > "$work/$name.c"
  "$ccores" -zmpa=x200000 -O "$@" -Kloopcond -zmpa=Z80000000 -zmpa=z8000 "$work/$name.c" "$work/$name.asm" > "$work/$name.all" 2>&1 ||
    say "$name: exit code $?"
  grep -v ' sid  ' "$work/$name.all" > "$work/$name.out"
  awk '/^MP SYSDBG/ { n++ } n == 1' "$work/$name.out" > "$work/$name.loop"
  awk '/^MP SYSDBG/ { n++ } n == 2' "$work/$name.out" > "$work/$name.proc"
}
# NAME PART PATTERN COUNT: PATTERN on COUNT lines of NAME.PART.
count() {
  local got
  got=$(grep -cE -- "$3" "$work/$1.$2")
  [ "$got" -eq "$4" ] || say "$1.$2: $got lines match '$3', not $4"
}
var() { printf '%s' "var:\\\$[0-9a-f]*:i2:\\(\"$1\"\\([a-z ]*\\)/2 \\)"; }

# x dead on entry: x = p + q goes to the block before the loop whole.
mvcc dead -K2 << 'C'
int f(int n, int p, int q) { int i = 0, s = 0, x; do { x = p + q; s += x; } while (++i < n); return s + x; }
C
count dead proc "add     i2 prg:\\\$[0-9a-f]*: $(var p) $(var q)" 1
count dead proc "move    i2 $(var x) prg:" 1
count dead loop "$(var x)" 0

# x live on entry: t = p + q moves, the loop keeps x = t.
mvcc live -K2 << 'C'
int f(int n, int p, int q) { int i, x = 7, s = 0; for (i = 0; i < n; i++) { s += x; x = p + q; } return s + x; }
C
count live proc "add     i2 prg:\\\$[0-9a-f]*: $(var p)" 1
count live loop "move    i2 $(var x) prg:" 1
count live loop "add     i2 [a-z]*:\\\$[0-9a-f]*:.* $(var p)" 0

# Two equal invariants in the arms of an if: one multiplication before
# the loop, both arms read its result.
mvcc equal -K2 << 'C'
int f(int n, int p, int q, int *c) { int i, s = 0; for (i = 0; i < n; i++) { if (c[i]) s += p * q; else s -= p * q; } return s; }
C
count equal proc "mult    i2 prg:\\\$[0-9a-f]*: $(var p)" 1
count equal loop "mult .*$(var p)" 0
count equal loop "(add|sub)     i2 $(var s) $(var s) prg:" 2

# Ids run out (a limit of 8): the loop is left as it is.
mvcc overflow -K2 -zmpa=o8 << 'C'
int f(int n, int p, int q, int *c) { int i, s = 0; for (i = 0; i < n; i++) { if (c[i]) s += p * q; else s -= p * q; } return s; }
C
count overflow loop "mult .*$(var p)" 2
count overflow out "prg:" 0

# A real division by an invariant: a multiplication by its reciprocal
# under eopt, computed before the loop; with -zmpa=e a division.
real_loop() {
  cat << 'C'
float z[4];
float f(int n, float d) { int i = 0; float y = 0; do y += z[i] / d; while (++i < n); return y; }
C
}
real_loop | mvcc recip -K3,eopt
count recip loop "mult    r4" 1
count recip loop "div     r4" 0
count recip proc "div     r4 prg:\\\$[0-9a-f]*: cnt:" 1
real_loop | mvcc recip_e -K3,eopt -zmpa=e
count recip_e loop "div     r4" 1
count recip_e loop "mult    r4" 0
# Level 4 moves invariants as level 3 does (its own flag once left every
# loop as it was: the division stayed in the loop, and -O4 ran slower
# than -O3).
real_loop | mvcc recip_k4 -K4
count recip_k4 loop "div     r4" 0
count recip_k4 loop "mult    r4" 1
count recip_k4 proc "div     r4 prg:\\\$[0-9a-f]*: cnt:" 1
mvcc dead_k4 -K4 << 'C'
int f(int n, int p, int q) { int i = 0, s = 0, x; do { x = p + q; s += x; } while (++i < n); return s + x; }
C
count dead_k4 loop "add     i2 prg:\\\$[0-9a-f]*: $(var p) $(var q)" 0
count dead_k4 proc "add     i2 prg:\\\$[0-9a-f]*: $(var p) $(var q)" 1

# An integer division by a variable is not done before a loop that may
# not divide.
mvcc intdiv -K2 << 'C'
int f(int n, int x, int d) { int i, s = 0; for (i = 0; i < n; i++) if (d != 0) s += x / d; return s; }
C
count intdiv proc "div " 0

# The stores: a = 1; a = 2; loses the first, a = 1; b = a; a = 2; none.
mvcc stores -K2 << 'C'
int a, b;
void f(void) { a = 1; a = 2; }
C
count stores loop "store   i2" 1
count stores loop "cnt:\\\$[0-9a-f]*:2\$" 1
mvcc kept -K2 << 'C'
int a, b;
void f(void) { a = 1; b = a; a = 2; }
C
count kept loop "store   i2" 3

# Array elements: a[3] += x in a loop on a long array is loaded once
# before the loop and stored once after it.
aegt() {
  local name=$1
  shift
  cat > "$work/$name.c"
  "$ccores" -zmpa=x200000 -O -K2 -Kloopcond -zmpa=Z80000000 -zmpa=z20000 "$work/$name.c" "$work/$name.asm" > "$work/$name.all" 2>&1 ||
    say "$name: exit code $?"
  grep -v ' sid  ' "$work/$name.all" > "$work/$name.out"
  awk '/^MP SYSDBG/ { n++ } n == 1' "$work/$name.out" > "$work/$name.loop"
  awk '/^MP SYSDBG/ { n++ } n == 2' "$work/$name.out" > "$work/$name.proc"
}
aegt elem << 'C'
long a[8];
void f(int n, long x) { int i = 0; do { a[3] += x; } while (++i < n); }
C
count elem loop "load |store " 0
count elem proc "load    i4 prg:\\\$[0-9a-f]*: bxd:.*\"a\".*\\+12\\)" 1
count elem proc "store   i4 bxd:.*\"a\".*\\+12\\) prg:" 1
# a[i] beside a[3], a changing index, a store through a pointer: left.
aegt mixed << 'C'
long a[8];
void f(int n, long x) { int i = 0; do { a[3] += x; a[i] += 1; } while (++i < n); }
C
count mixed loop "load    i4 std:\\\$[0-9a-f]*: bxd:.*\\+12\\)" 1
aegt moving << 'C'
long a[8];
void f(int n, long x) { int i = 0, k = 0; do { a[k] += x; k = k + 1; } while (++i < n); }
C
count moving loop "store   i4 bxd" 1
aegt pointer << 'C'
long a[8];
void f(int n, long x, long *p) { int i = 0; do { a[3] += x; *p += 1; } while (++i < n); }
C
count pointer loop "store   i4 bxd" 1
# A stored element of a loop with a second way out: left.
aegt exits << 'C'
long a[8];
void f(int n, long x, int *c) { int i = 0; do { a[3] += x; if (c[i]) break; } while (++i < n); }
C
count exits loop "store   i4 bxd" 1

# Bounded time: a loop with many exits and many invariants.
{
  echo "int c[400]; int f(int n, int p, int q) { int i = 0, s = 0; do {"
  for k in $(seq 1 400); do echo "  if (c[i] == $k) break; s += p * $k + q;"; done
  echo "} while (++i < n); return s; }"
} > "$work/exits.c"
start=$(date +%s)
"$ccores" -zmpa=x200000 -O -K2 -Kloopcond "$work/exits.c" "$work/exits.asm" > /dev/null 2>&1 || say "many exits: exit code $?"
[ $(($(date +%s) - start)) -le "$bound" ] || say "many exits: more than $bound seconds"

# Bounded time: a loop of thousands of invariants and stores.
{
  echo "int c[4]; int f(int n, int p, int q) { int i = 0, s = 0; do {"
  for k in $(seq 1 6000); do echo "  s += p * $k + q; c[$((k % 4))] = s;"; done
  echo "} while (++i < n); return s; }"
} > "$work/big.c"
start=$(date +%s)
"$ccores" -zmpa=x200000 -O -K2 -Kloopcond "$work/big.c" "$work/big.asm" > /dev/null 2>&1 || say "many invariants: exit code $?"
[ $(($(date +%s) - start)) -le "$bound" ] || say "many invariants: more than $bound seconds"

exit $fail
