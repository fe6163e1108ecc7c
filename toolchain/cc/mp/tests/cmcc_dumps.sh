#!/usr/bin/env bash
# Common-expression elimination, operand reordering and the local rules
# through ccores: the sub-phase dumps against their expected texts (one
# dump bit each), and the rewrites each small program must show in the
# procedure's last common-expression dump.
#   cmcc_dumps.sh CCORES CASES_DIR
# With M513_RECORD=1 the expected texts are written anew.
# The first peephole stage's copy forwarding is off (-zmpa=x200000)
# throughout: the sub-phases are read on the front end's moves.
set -u
ccores=$1 cases=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/cmcc_dumps.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }

# NAME BIT TITLE COUNT: the dump of one bit on cmcc.c, its title COUNT times.
check() {
  local name=$1 bit=$2 title=$3 count=$4
  "$ccores" -zmpa=x200000 -O -K2,eopt -Kloopcond -zmpa=Z80000000 -zmpa=z"$bit" "$cases/cmcc.c" "$work/$name.asm" > "$work/$name.out" 2>&1
  local code=$? got
  [ "$code" -eq 0 ] || say "$name: exit code $code"
  got=$(grep -c "^MP SYSDBG: $title (sysdbg option:-zmpb=z80000000)\$" "$work/$name.out")
  [ "$got" -eq "$count" ] || say "$name: \"$title\" $got times, not $count"
  if [ "${M513_RECORD:-}" = 1 ]; then
    cp "$work/$name.out" "$cases/$name.expected"
  elif ! cmp -s "$cases/$name.expected" "$work/$name.out"; then
    say "$name: the dump differs from $name.expected:"
    diff "$cases/$name.expected" "$work/$name.out" | head -40
  fi
}
# Two procedures, one loop: three regions.
check go_opcc 100 "Operand reordering for CMCC" 3
check go_kicc 200 "Operand reordering for MVCC" 3
check go_cmcc 4000 "Common expression-1" 3
grep -c "^MP SYSDBG: Common subexpression elimination-2 " "$work/go_cmcc.out" | grep -qx 3 ||
  say "go_cmcc: not three second-pass dumps"

# NAME OPTIONS... : the source on standard input compiled; the last
# common-expression dump, statement markers left out, in $work/NAME.last.
last() {
  local name=$1
  shift
  cat > "$work/$name.c"
  "$ccores" -zmpa=x200000 -O "$@" -zmpa=Z80000000 -zmpa=z4000 "$work/$name.c" "$work/$name.asm" > "$work/$name.out" 2>&1 ||
    say "$name: exit code $?"
  grep -v ' sid  ' "$work/$name.out" |
    awk '/^MP SYSDBG: Common subexpression elimination-2 /{buf=""} {buf=buf $0 "\n"} END{printf "%s", buf}' > "$work/$name.last"
}
# NAME PATTERN COUNT: PATTERN on COUNT lines of the last dump.
count() {
  local got
  got=$(grep -cE "$2" "$work/$1.last")
  [ "$got" -eq "$3" ] || say "$1: $got lines match '$2', not $3"
}

dominated_src() {
  cat << 'C'
int f(int p, int q, int n) {
  int x, y, m = n + 1;
  x = p * q;
  if (m > 4) m = m * 3;
  y = p * q;
  return x + y + m;
}
C
}
# p * q in a block and in one it dominates: one product, kept in a
# generated temporary that both read.
dominated_src | last dominated -K2
count dominated 'mult    i2 .*"p".*"q"' 1
count dominated 'mult    i2 prg:' 1
count dominated 'move    i2 var:.*"x".* prg:' 1
count dominated 'add     i2 std:.* var:.*"x".* prg:' 1
# The search depth 0: the blocks' own operations only.
dominated_src | last depth0 -K2 -zmpa=r0
count depth0 'mult    i2 .*"p".*"q"' 2

printf '%s\n' 'int f(int a, int b) { int x, y; x = a + b; y = b + a; return x * y; }' | last swapped -K2
count swapped 'add     i2 .*"a".*"b"|add     i2 .*"b".*"a"' 1
printf '%s\n' 'int f(int a, int b, int *p) { int x, y; x = a + b; *p = x; a = 1; y = a + b; return y; }' |
  last redefined -K2
count redefined 'add     i2 ' 2
printf '%s\n' 'int f(int x, int *p) { x = x + 1; *p = x; x = x + 1; return x; }' | last update -K2
count update 'add     i2 .*cnt:\$[0-9a-f]+:1$' 2

# A byte load is never taken from a dominating block; a stored long
# constant reaches the load after it, a stored int never does.
printf '%s\n' 'char c[4];' 'int f(int n) { int r = c[1]; if (n > 3) n = n * 5; return r + c[1] + n; }' |
  last byte -K2
count byte 'load    u1 ' 2
printf '%s\n' 'long l[4];' 'long f(int n) { long r; l[2] = 70000L; r = l[2]; return r + n; }' | last long -K2
count long 'load    i4 ' 0
count long 'add     i4 .*cnt:\$[0-9a-f]+:70000 ' 1
printf '%s\n' 'int k[4];' 'int f(int n) { int r; k[2] = 7; r = k[2]; return r + n; }' | last int -K2
count int 'load    i2 ' 1

# Operand order: equal sums in two orders are one, i + a + b with a and
# b invariant combines a and b first, constants of a sum fold, and a
# division never joins a tree.
cat > "$work/order.c" << 'C'
int f(int a, int b, int c, int n) {
  int s = 0, i;
  for (i = 0; i < n; i++) s += ((b + a) + c) * ((a + c) + b);
  return s;
}
C
"$ccores" -zmpa=x200000 -O -K2,eopt -Kloopcond -zmpa=Z80000000 -zmpa=z4000 "$work/order.c" "$work/order.asm" > "$work/order.out" 2>&1
grep -qE 'mult    i2 std:\$[0-9a-f]+: prg:\$([0-9a-f]+): prg:\$\1:$' "$work/order.out" ||
  say "order: the sums in two orders are not one value squared"
printf '%s\n' 'int f(int a, int b, int n) { int s = 0, i; for (i = 0; i < n; i++) s += i + a + b; return s; }' |
  last invariant -K2,eopt -Kloopcond -zmpa=z200
sed -n '/Operand reordering for MVCC/,/^MP SYSDBG: Common sub/p' "$work/invariant.out" |
  grep -qE 'add     i2 std:\$([0-9a-f]*): var:\$[0-9a-f]*:i2:\("[ab]".* var:\$[0-9a-f]*:i2:\("[ab]"' ||
  say "invariant: a + b is not combined first"
printf '%s\n' 'int f(int x, int n) { int s = 0, i; for (i = 0; i < n; i++) s += x + 2 + i + 3; return s; }' |
  last folded -K2,eopt -Kloopcond
grep -qE 'add     i2 std:\$[0-9a-f]+: cnt:\$[0-9a-f]+:5 ' "$work/folded.out" || say "folded: 2 and 3 are not 5"
printf '%s\n' 'int f(int a, int b, int c) { return a / b / c; }' | last division -K2,eopt
count division 'div     i2 ' 2

# Local rules: a masked value that cannot equal the constant, strict
# compares with -zmpa=X8, shift pairs, complements.
printf '%s\n' 'int f(int a) { int r = 0; if ((a & 0x0F) != 0x10) r = 1; return r; }' | last masked -K2
count masked 'b(eq|ne)     i2 oud:.* cnt:\$[0-9a-f]+:15 cnt:\$[0-9a-f]+:16' 1
count masked 'and     i2 ' 0
printf '%s\n' 'int f(int x) { return (x < 5) + (x > 7); }' | last strict -K2 -zmpa=X8
count strict 'le      i2 .*cnt:\$[0-9a-f]+:4$' 1
count strict 'ge      i2 .*cnt:\$[0-9a-f]+:8$' 1
printf '%s\n' 'int f(long x) { return x < (-2147483647L - 1); }' | last bounds -K2 -zmpa=X8
count bounds 'lt      i4 .*cnt:\$[0-9a-f]+:-2147483648$' 1
printf '%s\n' 'int f(int x) { return x < 5; }' | last nostrict -K2
count nostrict 'lt      i2 .*cnt:\$[0-9a-f]+:5$' 1
printf '%s\n' 'int f(int x, int y) { int t; t = x << 3; y += t << 4; t = x << 3; return y + (t << 14); }' |
  last shifts -K4
count shifts 'shftll  i2 .*"x".*cnt:\$[0-9a-f]+:7$' 1
count shifts 'shftll  i2 .*cnt:\$[0-9a-f]+:14$' 1
printf '%s\n' 'long f(long x) { long t; t = x << 3; return t << 30; }' | last wide -K4
count wide 'shftll  i4 ' 2
printf '%s\n' 'int f(int y) { int u, v, r; u = ~y; r = ~u; v = 0 - y; return r + ~v; }' | last complements -K4
count complements 'not     i2 ' 1

# Reassociation at -K4 (its gate): an earlier operation whose result the
# later alone reads folds into it. NAME, the source, a pattern and the
# number of lines of the last dump it must match, separated by @.
while IFS='@' read -r name src pattern n; do
  printf '%s\n' "$src" | last "$name" -K4
  count "$name" "$pattern" "$n"
done << 'CASES'
addsub@int f(int x) { int t = x - 3; return t + 10; }@add     i2 .*"x".*cnt:\$[0-9a-f]+:7$@1
addsub_gone@int f(int x) { int t = x - 3; return t + 10; }@sub     i2 @0
subadd@int f(int x) { int t = x + 3; return t - 10; }@sub     i2 .*"x".*cnt:\$[0-9a-f]+:7$@1
subsub@unsigned f(unsigned x) { unsigned t = x - 7; return t - 5; }@sub     u2 .*"x".*cnt:\$[0-9a-f]+:12$@1
mults@int f(int x) { int t = x * 3; int y = x + 1; return t * 5 + y; }@mult    i2 .*"x".*cnt:\$[0-9a-f]+:15$@1
ands@int f(int x) { int t = x & 0x0FF0; return t & 0x00FF; }@and     i2 .*"x".*cnt:\$[0-9a-f]+:240$@1
apart@int f(int x) { int t = x << 3; int y = x + 1; return (t << 4) + y; }@shftll  i2 .*"x".*cnt:\$[0-9a-f]+:7$@1
negations@int f(int x, int y) { int t = -x; return -t + y; }@umin    @0
complements@int f(int x) { int t = ~x; return ~t; }@not     @0
not_negation@int f(int x) { int t = -x; return ~t; }@not     @1
added_neg@int f(int x, int y) { int t = -x; int u = y * 3; return t + u; }@sub     i2 std:\$[0-9a-f]+: std:\$[0-9a-f]+: var:.*"x"@1
sub_neg@int f(int x, int y) { int t = -x; int u = y * 3; return u - t; }@add     i2 std:\$[0-9a-f]+: std:\$[0-9a-f]+: var:.*"x"@1
repeated_and@int f(int a, int b, int c) { int t = a & b; int u = c + 1; return (a & t) + u; }@and     i2 @1
repeated_or@int f(int a, int b, int c) { int t = b | a; int u = c + 1; return (t | a) + u; }@or      i2 @1
and_complement@int f(int x, int c) { int t = ~x; int u = c + 1; return (x & t) + u; }@not     @0
or_complement@int f(int x, int c) { int t = ~x; int u = c + 1; return (t | x) + u; }@putdfv  i2 nil var:.*"c"@1
read_twice@int f(int x) { int t = x - 3; return (t + 10) * t; }@sub     i2 .*"x".*cnt:\$[0-9a-f]+:3$@1
neg_sum@int f(int x, int y) { int t = -x; int u = -y; return t + u; }@add     i2 std:\$[0-9a-f]+: var:.*"x".*"y"@1
neg_sum_once@int f(int x, int y) { int t = -x; int u = -y; return t + u; }@(umin|sub) +i2 @1
neg_diff@int f(int x, int y) { int t = -x; int u = -y; return t - u; }@sub     i2 std:\$[0-9a-f]+: var:.*"x".*"y"@1
or_and@int f(int a, int b, int c) { return (a | b) & (a | c); }@and     i2 std:\$[0-9a-f]+: var:.*"b".*"c"@1
or_and_once@int f(int a, int b, int c) { return (a | b) & (a | c); }@or      i2 .*"a"@1
and_or@int f(int a, int b, int c) { return (a & b) | (c & a); }@or      i2 std:\$[0-9a-f]+: var:.*"b".*"c"@1
and_or_once@int f(int a, int b, int c) { return (a & b) | (c & a); }@and     i2 .*"a"@1
factor@int f(int a, int b, int c) { return a * b + a * c; }@mult    i2 @1
factor_sub@int f(int a, int b, int c) { return b * a - c * a; }@sub     i2 std:\$[0-9a-f]+: var:.*"b".*"c"@1
factor_const@int f(int a, int b) { return a * 300 + b * 300; }@mult    i2 .*cnt:\$[0-9a-f]+:300$@1
factor_none@int f(int a, int b, int c, int d) { return a * b + c * d; }@mult    i2 @2
neg_product@int f(int x, int y) { int t = -x; int u = -y; return t * u; }@mult    i2 std:\$[0-9a-f]+: var:.*"x".*"y"@1
neg_chain@int f(int x, int y, int z) { int t = -x; int p = t * z; int u = -y; return p * u; }@(umin|sub) +i2 @0
neg_outward@int f(int x, int y) { int u = y + 1; int t = -x; return u * t; }@sub     i2 std:\$[0-9a-f]+: cnt:\$[0-9a-f]+:0 std@1
neg_outward_product@int f(int x, int y) { int u = y + 1; int t = -x; return u * t; }@mult    i2 .*"x"@1
neg_not_adjacent@int f(int x, int y) { int t = -x; int u = y + 1; return u * t; }@mult    i2 std:\$[0-9a-f]+: std:\$[0-9a-f]+: std@1
exor_zero@int f(int x, int y) { return (x ^ 0) + y; }@exor    @0
CASES
# The pair rules alone: products of one kind of operand factor, others
# not; negations reached through products cancel.
printf '%s\n' 'int f(int a, int b, int c) { return a * b + a * c; }' | last pair_factor -K4 -zmpa=X80
count pair_factor 'mult    i2 ' 1
printf '%s\n' 'int f(int a, int b) { return a * 300 + b * 300; }' | last pair_kinds -K4 -zmpa=X80
count pair_kinds 'mult    i2 ' 2
printf '%s\n' 'int f(int x, int y, int z) { int t = -x; int p = t * z; int u = -y; return p * u; }' |
  last pair_negations -K4 -zmpa=X80
count pair_negations '(umin|sub) +i2 ' 0
# A compare of a sum with a constant under -zmpa=X8 compares the operand;
# a bound the type cannot hold leaves it.
printf '%s\n' 'int f(int x) { return (x + 3) < 10; }' | last compare_chain -K4 -zmpa=X8
count compare_chain 'le      i2 std:\$[0-9a-f]+: var:.*"x".*cnt:\$[0-9a-f]+:6$' 1
count compare_chain 'add     i2 ' 0
printf '%s\n' 'int f(int x) { int r = 0; if (x - 4 > 2) r = 1; return r; }' | last branch_chain -K4 -zmpa=X8
count branch_chain 'b(lt|le|gt|ge)     i2 .*"x".*cnt:\$[0-9a-f]+:[67]$' 1
count branch_chain 'sub     i2 ' 0
printf '%s\n' 'int f(int x) { return (x + 1) < (-32767 - 1); }' | last compare_bound -K4 -zmpa=X8
count compare_bound 'add     i2 .*"x"' 1
printf '%s\n' 'int f(int x) { return (x + 3) < 10; }' | last compare_unchained -K4
count compare_unchained 'add     i2 ' 1
# With -zmpa=X80 the pair rules run alone; at -K2 the gate is shut.
printf '%s\n' 'int f(int x) { int t = x - 3; return t + 10; }' | last pairs_only -K4 -zmpa=X80
count pairs_only 'sub     i2 .*"x".*cnt:\$[0-9a-f]+:3$' 1
printf '%s\n' 'int f(int x) { int t = x - 3; return t + 10; }' | last shut -K2
count shut 'sub     i2 .*"x".*cnt:\$[0-9a-f]+:3$' 1
# The reassociation dump: the block before and after each rewrite.
printf '%s\n' 'int f(int x) { int t = x - 3; return t + 10; }' > "$work/rdump.c"
"$ccores" -zmpa=x200000 -O -K4 -zmpa=Z80000000 -zmpa=z100 "$work/rdump.c" "$work/rdump.asm" > /dev/null 2> "$work/rdump.err" ||
  say "rdump: exit code $?"
grep -qxE '<<< targ=[0-9a-f]+ base=[0-9a-f]+ >>>' "$work/rdump.err" || say "rdump: no rewrite header"
grep -qE '^targ::[0-9a-f]+:\( a\),\( 2\): \[[0-9a-f]+\]\([0-9a-f]+\) .* cnt_op3:3 $' "$work/rdump.err" ||
  say "rdump: the earlier operation is not shown"
grep -qE '^=== After  action : OUD=[0-9a-f]+$' "$work/rdump.err" || say "rdump: no after part"
grep -qE '^base::[0-9a-f]+:\( 9\),\( 2\): .* cnt_op3:7 $' "$work/rdump.err" || say "rdump: the rewrite is not shown"

# Statistics: each searched candidate once under its block, the block's
# counts and the totals agreeing with the lines.
"$ccores" -zmpa=x200000 -O -K2 -Kloopcond -zmpa=x2000 "$cases/cmcc.c" "$work/s.asm" > "$work/s.out" 2>&1 || say "statistics: exit code $?"
awk '
  /CMCC_INFO: +SCR=/ { if (open) bad = 1; open = 1; te = tn = 0; next }
  /CMCC_INFO: +OUD=/ { e = n = 0; next }
  /CMCC_INFO: +EXIST gen_id/ { e++; te++; lines++; next }
  /CMCC_INFO: +NONE gen_id/ { n++; tn++; lines++; next }
  /CMCC_INFO: +EXIST_NUM=/ { if ($NF != "EXIST_NUM=" sprintf("%x", e)) bad = 1; next }
  /CMCC_INFO: +NONE_NUM=/ { if ($NF != "NONE_NUM=" sprintf("%x", n)) bad = 1; next }
  /CMCC_INFO: TOTAL_EXIST_NUM=/ { if ($NF != "TOTAL_EXIST_NUM=" sprintf("%x", te)) bad = 1; next }
  /CMCC_INFO: TOTAL_NONE_NUM=/ { if ($NF != "TOTAL_NONE_NUM=" sprintf("%x", tn)) bad = 1; open = 0; scrs++; next }
  END { exit bad || open || scrs != 6 || lines == 0 }' "$work/s.out" || say "statistics: counts and lines disagree"
exit $fail
