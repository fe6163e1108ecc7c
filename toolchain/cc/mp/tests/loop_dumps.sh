#!/usr/bin/env bash
# The loop rewrites through ccores: the strength reduction's and the test
# exchange's dumps against their expected texts, the shapes that matter
# in them, and a loop of thousands of candidates in bounded time.
#   loop_dumps.sh CCORES CASES_DIR [SECONDS]
# With M513_RECORD=1 the expected texts are written anew.
set -u
ccores=$1 cases=$2
bound=${3:-30}
work=$(mktemp -d "${TMPDIR:-/tmp}/loop_dumps.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }
src=$cases/iv_reduce.c

# NAME BIT: the dump of one bit against NAME.expected.
dump() {
  local name=$1 bit=$2
  "$ccores" -O -K2 -Kloopcond -zmpa=Z80000000 -zmpa=z"$bit" "$src" "$work/$name.asm" > "$work/$name.out" 2> "$work/$name.err"
  local code=$?
  [ "$code" -eq 0 ] || say "$name: exit code $code"
  if [ "${M513_RECORD:-}" = 1 ]; then
    cp "$work/$name.out" "$cases/$name.expected"
  elif ! cmp -s "$cases/$name.expected" "$work/$name.out"; then
    say "$name: the dump differs from $name.expected:"
    diff "$cases/$name.expected" "$work/$name.out" | head -40
  fi
}
dump iv_strength 10000
dump iv_exchange 400

# The text of procedure N's loop (1 first) of a dump, and of its loop and
# the procedure, the markers left out.
proc() { awk -v p="$2" '/^MP SYSDBG/ { n++ } n == 2 * p - 1' "$work/$1.out" | grep -v ' sid '; }
whole() { awk -v p="$2" '/^MP SYSDBG/ { n++ } n == 2 * p - 1 || n == 2 * p' "$work/$1.out" | grep -v ' sid '; }

# index4: i * 4 is a variable of its own, stepped by 4 after i; no
# multiplication by 4 is left in the loop. The bound n is not constant:
# the test stays on i, and so does i's increment.
proc iv_strength 1 > "$work/p1"
grep -q 'mult    i2 std:$[0-9a-f]*: var:$[0-9a-f]*:i2:("i"' "$work/p1" && say "index4: i * 4 still in the loop"
grep -q 'add     i2 prg:\$\([0-9a-f]*\): prg:\$\1: cnt:$[0-9a-f]*:4$' "$work/p1" || say "index4: no step by 4"
proc iv_exchange 1 | grep -q 'blt     i2 .* var:$[0-9a-f]*:i2:("i".* var:$[0-9a-f]*:i2:("n"' ||
  say "index4: the test on a bound that is not constant moved"
# from10: 10 - i is stepped down by 1, the test i < 100 becomes r > -90
# and i's increment goes.
proc iv_strength 2 | grep -q 'sub     i2 prg:\$\([0-9a-f]*\): prg:\$\1: cnt:$[0-9a-f]*:1$' || say "from10: no step down"
proc iv_exchange 2 > "$work/p2"
grep -q 'bgt     i2 .* prg:$[0-9a-f]*: cnt:$[0-9a-f]*:-90$' "$work/p2" || say "from10: the test is not r > -90"
grep -q 'add     i2 var:$[0-9a-f]*:i2:("i"' "$work/p2" && say "from10: i's increment stayed"
# bound100: the constant bound gives j < 400.
proc iv_exchange 3 > "$work/p3"
grep -q 'blt     i2 .* prg:$[0-9a-f]*: cnt:$[0-9a-f]*:400$' "$work/p3" || say "bound100: the test is not j < 400"
grep -q 'add     i2 var:$[0-9a-f]*:i2:("i"' "$work/p3" && say "bound100: i's increment stayed"
# ubound: an unsigned compare is never exchanged.
proc iv_exchange 4 | grep -q 'blt     u2 .* var:$[0-9a-f]*:u2:("u".* cnt:$[0-9a-f]*:100$' || say "ubound: the unsigned test moved"

# arms: i * 6 in both arms of an if is one variable, stepped once.
proc iv_strength 5 > "$work/p5"
[ "$(grep -c 'move    i2 std:$[0-9a-f]*: prg:\$[0-9a-f]*:$' "$work/p5")" -eq 2 ] || say "arms: not two moves of the reduced value"
[ "$(grep -c 'add     i2 prg:\$\([0-9a-f]*\): prg:\$\1: cnt:$[0-9a-f]*:6$' "$work/p5")" -eq 1 ] ||
  say "arms: not one step by 6"

# after: i is read after the loop, whose exit recomputes it from r = 10 - i
# as 10 - r, so i's increment goes all the same.
whole iv_exchange 6 > "$work/p6"
grep -q 'sub     i2 var:$[0-9a-f]*:i2:("i".* cnt:$[0-9a-f]*:10 prg:\$[0-9a-f]*:$' "$work/p6" || say "after: i not restored at the exit"
grep -q 'add     i2 var:$[0-9a-f]*:i2:("i"' "$work/p6" && say "after: i's increment stayed"

# Thousands of candidates in one loop end in bounded time.
{
  echo 'int a[8];'
  echo 'int f(int n) { int i, s = 0; for (i = 0; i < n; i++) {'
  for k in $(seq 1 3000); do echo "  s += i * $k; a[$((k % 8))] = i + $k;"; done
  echo '} return s; }'
} > "$work/many.c"
start=$(date +%s)
"$ccores" -O -K2 -Kloopcond -Knostrength "$work/many.c" "$work/many0.asm" > /dev/null 2>&1
plain=$(($(date +%s) - start))
start=$(date +%s)
timeout $((bound * 4)) "$ccores" -O -K2 -Kloopcond "$work/many.c" "$work/many.asm" > "$work/many.out" 2>&1
code=$?
took=$(($(date +%s) - start))
[ "$code" -eq 0 ] || say "many candidates: exit code $code"
[ "$took" -le $((plain * 3 + bound)) ] || say "many candidates: $took seconds, $plain without strength reduction"

exit $fail
