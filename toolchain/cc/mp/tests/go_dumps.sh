#!/usr/bin/env bash
# The general optimiser's sub-phase dumps through ccores against their
# expected texts (listings only, one dump bit each), how often each title
# comes, and the timer lines of its stages.
#   go_dumps.sh CCORES CASES_DIR [BIG_BLOCK_SECONDS]
# With M513_RECORD=1 the expected texts are written anew.
# The first peephole stage's copy forwarding is off (-zmpa=x200000)
# throughout: the sub-phases are read on the front end's moves.
set -u
ccores=$1 cases=$2
# The big block's time bound: a sanitizer build runs some ten times slower.
bound=${3:-30}
work=$(mktemp -d "${TMPDIR:-/tmp}/go_dumps.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }
src=$cases/general.c

# NAME BIT TITLE COUNT: the dump of one bit, its title COUNT times.
check() {
  local name=$1 bit=$2 title=$3 count=$4
  "$ccores" -zmpa=x200000 -O -K2 -Kloopcond -zmpa=Z80000000 -zmpa=z"$bit" "$src" "$work/$name.asm" > "$work/$name.out" 2> "$work/$name.err"
  local code=$?
  [ "$code" -eq 0 ] || say "$name: exit code $code"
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
# Seven procedures, four loops among them.
check go_pcon 40 "Constant propagation" 7
check go_bind 800 "Bind BT and its IP" 11
check go_subscripts 80 "subscript exchange" 11
check go_null_scr 2000 "Delete null scr" 4

# 4 * (i + 1) as an index is 4 * i with 4 in the displacement; the letter
# v keeps the product of the sum.
"$ccores" -zmpa=x200000 -O -K2 -Kloopcond -zmpa=Z80000000 -zmpa=z80 -zmpa=v "$src" "$work/v.asm" > "$work/v.out" 2>&1
grep -q 'mult    i2 std:$[0-9a-f]*: cnt:$[0-9a-f]*:4 var:$[0-9a-f]*:i2:("i"' "$work/go_subscripts.out" ||
  say "4 * (i + 1) is not distributed"
grep -A1 'mult    i2 std:$[0-9a-f]*: cnt:$[0-9a-f]*:4 var:' "$work/go_subscripts.out" | grep -q 'bxd:.*]+4)' || say "4 * (i + 1): no displacement 4"
grep -q 'mult    i2 std:$[0-9a-f]*: cnt:$[0-9a-f]*:4 std:' "$work/v.out" || say "with v, 4 * (i + 1) was distributed"

# i + n + m + 2 with invariant n and m: the front end puts the 2 into
# the displacement and gives the sum as unsigned; under that conversion
# the invariant terms are summed first, (m + n) + i. Without a constant
# in the index (i + n + m) the sum stays as written.
cat > "$work/sum.c" << 'EOF'
char a[100];
int f(int n, int m) { int i, s = 0; for (i = 0; i < 10; i++) s += a[i + n + m + 2]; return s; }
int g(int n, int m) { int i, s = 0; for (i = 0; i < 10; i++) s += a[i + n + m]; return s; }
EOF
"$ccores" -zmpa=x200000 -O -K2 -Kloopcond -zmpa=Z80000000 -zmpa=z80 "$work/sum.c" "$work/sum.asm" > "$work/sum.out" 2>&1
grouped() {
  awk -v p="$1" '/subscript exchange/ { n++ } n == 2 * p - 1' "$work/sum.out" | grep -v ' sid ' > "$work/sum$1.out"
  grep -A1 'add     i2 std:$[0-9a-f]*: var:$[0-9a-f]*:i2:("m".* var:$[0-9a-f]*:i2:("n"' "$work/sum$1.out" |
    grep -q 'add     i2 std:$[0-9a-f]*: std:$[0-9a-f]*: var:$[0-9a-f]*:i2:("i"'
}
grouped 1 || say "i + n + m + 2: the index is not (m + n) + i"
grep -q 'bxd:.*]+2)' "$work/sum1.out" || say "i + n + m + 2: no displacement 2"
! grouped 2 || say "i + n + m was regrouped"

# -zmpa=T: each procedure's GeneralOptimize, and the common-expression
# stage of each of its regions, as start and end pairs.
"$ccores" -zmpa=x200000 -O -K2 -Kloopcond -zmpa=T "$src" "$work/t.asm" > /dev/null 2> "$work/t.err"
for pair in "GeneralOptimize:7" "common exp elm:11"; do
  stage=${pair%:*} count=${pair##*:}
  starts=$(grep -cx "MP:start $stage " "$work/t.err")
  ends=$(grep -Ecx "MP:end   $stage [0-9]+\.[0-9]{6}" "$work/t.err")
  [ "$starts" -eq "$count" ] && [ "$ends" -eq "$count" ] ||
    say "timer: $starts start and $ends end lines of $stage, not $count"
done

# A block of 100000 constant assignments and uses: the per-candidate
# tests are not walks over the block.
{
  echo "int f(int n) {"
  for i in $(seq 0 999); do echo "  int v$i;"; done
  echo "  if (n) n++;"
  for i in $(seq 0 49999); do echo "  v$((i % 1000)) = $i; n += v$((i % 1000));"; done
  echo "  return n;"
  echo "}"
} > "$work/big.c"
start=$(date +%s)
"$ccores" -zmpa=x200000 -O -K2 "$work/big.c" "$work/big.asm" > "$work/big.out" 2>&1
code=$?
[ "$code" -eq 0 ] && [ -s "$work/big.asm" ] || { say "big block: exit code $code"; head -5 "$work/big.out"; }
elapsed=$(( $(date +%s) - start ))
[ "$elapsed" -le "$bound" ] || say "big block: $elapsed seconds"
exit $fail
