#!/usr/bin/env bash
# The if steps of the general optimiser through ccores: the dump of each
# step (one title of dump bit 80000) against its expected text, the shape
# that matters grepped from it, and deep if chains in bounded time.
#   if_dumps.sh CCORES CASES_DIR [SECONDS]
# With M513_RECORD=1 the expected texts are written anew.
# The first peephole stage's copy forwarding is off (-zmpa=x200000)
# throughout: the sub-phases are read on the front end's moves.
set -u
ccores=$1 cases=$2
bound=${3:-60}
work=$(mktemp -d "${TMPDIR:-/tmp}/if_dumps.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }

# NAME LEVEL TITLE: the sections of TITLE in the dump of cases/NAME.c,
# without statement markers, into $work/NAME.out.
dump() {
  local name=$1 level=$2 title=$3
  "$ccores" -zmpa=x200000 -O "-K$level" -zmpa=Z80000000 -zmpa=z80000 "$cases/$name.c" "$work/$name.asm" > "$work/$name.all" 2> "$work/$name.err"
  local code=$?
  [ "$code" -eq 0 ] || say "$name: exit code $code"
  awk -v t="MP SYSDBG: $title (sysdbg option:-zmpb=z80000000)" '/^MP SYSDBG: / { p = ($0 == t) } p' "$work/$name.all" |
    grep -v ' sid ' > "$work/$name.out"
  if [ "${M513_RECORD:-}" = 1 ]; then
    cp "$work/$name.out" "$cases/$name.expected"
  elif ! cmp -s "$cases/$name.expected" "$work/$name.out"; then
    say "$name: the dump differs from $name.expected:"
    diff "$cases/$name.expected" "$work/$name.out" | head -40
  fi
}
# The operations of one function of $work/NAME.out, one a line, from the
# code name on.
ops() { awk -v f="; Function:$2 " 'index($0, f) == 1 { p = 1; next } /^; Function:/ { p = 0 } p && / ! / { sub(/.* ! [0-9a-f]+ /, ""); print }' "$work/$1.out"; }
# The code names of those operations and the labels between them.
shape() { awk -v f="; Function:$2 " 'index($0, f) == 1 { p = 1; next } /^; Function:/ { p = 0 } p && /^; \$label/ { print "L" } p && / ! / { sub(/.* ! [0-9a-f]+ /, ""); print $1 }' "$work/$1.out" | grep -v efu | tr '\n' ' '; }
expect_shape() {
  local got
  got=$(shape "$1" "$2")
  [ "$got" = "$3 " ] || say "$1 $2: shape \"$got\", not \"$3 \""
}

dump if_hoist 2 "Code Hoisting"
# The product both arms compute is done once before the branch; the arms
# add to and subtract from it.
expect_shape if_hoist both "L mult beq L add store goto L sub store L"
ops if_hoist both | head -1 | grep -q '^mult    i2 prg:' || say "both: the product is not computed into a variable"
expect_shape if_hoist loaded "L load beq L add move goto L sub move L putdfv"
# An arm that sets an operand first, a store before a load, and work after
# a call keep their own computations.
for f in defined_first stored_first after_call; do
  ops if_hoist $f | grep -q 'prg:' && say "$f: hoisted"
done

dump if_streamline 3 "Streamline if statement"
# x = a * b moves into the arm that reads it; with no else, into a new
# block on the taken edge.
expect_shape if_streamline moved "L beq L store goto L mult store load store L"
expect_shape if_streamline then_only "L beq L store goto L mult store L load store"
# Both arms redefine x, or one reads it first: it stays.
expect_shape if_streamline both_redefine "L mult store beq L store goto L store L load store"
expect_shape if_streamline used_first "L mult store beq L load store store goto L load add store L"

dump if_combine 3 "Combine same if statement"
expect_shape if_combine merged "L bge L store store L store L"
expect_shape if_combine merged_else "L bge L store store goto L store L store L"
for f in changed reads_between through_pointer; do
  [ "$(ops if_combine $f | grep -c '^bge')" -eq 2 ] || say "$f: the ifs were merged"
done

# The switches: hoisting off by its word, and every if step off by the
# skip bit unless hoisting is forced.
hoisted() {
  "$ccores" -zmpa=x200000 -O -K3 -zmpa=Z80000000 -zmpa=z80000 "$@" "$cases/if_hoist.c" "$work/sw.asm" 2>&1 |
    awk '/^MP SYSDBG: / { p = ($0 ~ /Code Hoisting/) } p' | grep -q 'mult    i2 prg:'
}
hoisted || say "hoisting is not on by default"
hoisted -zmpa=Ano_code_hoisting && say "no_code_hoisting: hoisted"
hoisted -zmpa=U400000 && say "skip bit: hoisted"
hoisted -zmpa=U400000 -zmpa=Aforce_code_hoisting || say "force_code_hoisting: not hoisted"
"$ccores" -zmpa=x200000 -O -K3 -zmpa=Z80000000 -zmpa=z80000 -zmpa=U400000 "$cases/if_combine.c" "$work/sw.asm" 2>&1 |
  awk '/^MP SYSDBG: / { p = ($0 ~ /Combine same/) } p' | grep -c " bge " | grep -qx 10 ||
  say "skip bit: ifs were merged"

# Deep chains: nested ifs, nested diamonds, and a long run of ifs on one
# test, each through every step in bounded time.
{
  echo "int g, h;"
  echo "void nested(int a, int b) {"
  for i in $(seq 1 400); do echo "if (a > $i) { g = a * b;"; done
  for i in $(seq 1 400); do echo "}"; done
  echo "}"
  echo "void diamonds(int a, int b) {"
  for i in $(seq 1 300); do echo "if (a > $i) { g = a * b + $i;"; done
  for i in $(seq 1 300); do echo "} else { h = a * b - $i; }"; done
  echo "}"
  echo "void same(int a, int b) {"
  for i in $(seq 1 2000); do echo "if (a < 10) g += b; h = $i;"; done
  echo "}"
  echo "void moved(int a, int b) { int x;"
  for i in $(seq 1 1000); do echo "x = a * $i; if (b > $i) x = 0; else h = x;"; done
  echo "g = x; }"
} > "$work/deep.c"
start=$(date +%s)
timeout $((bound * 2)) "$ccores" -zmpa=x200000 -O -K3 -zmpa=Acode_hoisting "$work/deep.c" "$work/deep.asm" > "$work/deep.out" 2>&1
code=$?
took=$(($(date +%s) - start))
[ "$code" -eq 0 ] || { say "deep chains: exit code $code"; head -5 "$work/deep.out"; }
[ "$took" -le "$bound" ] || say "deep chains: $took s, more than $bound"

exit $fail
