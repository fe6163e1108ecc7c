#!/usr/bin/env bash
# Loop unrolling: its messages word for word, the shape of the unrolled
# loops in the "Unrolling" dump, and huge and tiny loops in bounded time.
#   unroll_dumps.sh CCORES CASES_DIR [SECONDS]
set -u
ccores=$1 cases=$2
bound=${3:-60}
work=$(mktemp -d "${TMPDIR:-/tmp}/unroll_dumps.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }

compile() {  # NAME OPTION...
  local name=$1
  shift
  "$ccores" -O -K2 "$@" "$cases/unroll.c" "$work/$name.asm" > "$work/$name.out" 2> "$work/$name.err" ||
    say "$name: exit code $?"
}
expect_messages() {  # NAME FILE, the expected lines on stdin
  grep '^!opt-msg: ' "$work/$2" > "$work/$1.msg"
  if ! diff - "$work/$1.msg" > "$work/$1.diff"; then
    say "$1: the messages differ:"
    cat "$work/$1.diff"
  fi
}

compile u4 -zmpa=u4 -zmpa=mu -zmpa=mw -zmpa=Z80000010
expect_messages u4 u4.out << 'MSG'
!opt-msg: 4: mpa: unrolled 4 times (2) in hundred
!opt-msg: 5: mpa: unrolled 4 times (5) in ten
!opt-msg: 6: mpa: unrolled 4 times (4) in var
!opt-msg: 7: mpa: unrolled 4 times (2) in nest
!opt-msg: 8: mpa: unrolled 1 times (1) in once
!opt-msg: 9: mpa: unrolled 4 times (2) in sum
!opt-msg: 12: mpa: unrolled 4 times (2) in big
!opt-msg: 145: mpa: unrolled 4 times (6) in seven
MSG
expect_messages u4_reduction u4.err << 'MSG'
!opt-msg: 6: mpa: executed loopreduction in var
!opt-msg: 9: mpa: executed loopreduction in sum
MSG
compile u3 -zmpa=u3 -zmpa=mu -zmpa=Z80000010
expect_messages u3 u3.out << 'MSG'
!opt-msg: 4: mpa: unrolled 3 times (3) in hundred
!opt-msg: 5: mpa: unrolled 3 times (3) in ten
!opt-msg: 6: mpa: unrolled 3 times (4) in var
!opt-msg: 7: mpa: unrolled 3 times (5) in nest
!opt-msg: 8: mpa: unrolled 1 times (1) in once
!opt-msg: 9: mpa: unrolled 3 times (3) in sum
!opt-msg: 12: mpa: unrolled 3 times (3) in big
!opt-msg: 145: mpa: unrolled 3 times (3) in seven
MSG
# A computed factor: five for the small bodies, none for 130 operations.
compile auto -zmpa=u1 -zmpa=mu
expect_messages auto auto.out << 'MSG'
!opt-msg: 4: mpa: unrolled 5 times (2) in hundred
!opt-msg: 5: mpa: unrolled 5 times (2) in ten
!opt-msg: 6: mpa: unrolled 3 times (4) in var
!opt-msg: 7: mpa: unrolled 4 times (2) in nest
!opt-msg: 8: mpa: unrolled 1 times (1) in once
!opt-msg: 9: mpa: unrolled 5 times (2) in sum
!opt-msg: 12: mpa: not unrolled (too much) in big
!opt-msg: 145: mpa: unrolled 3 times (3) in seven
MSG
# Without the message letters nothing is said.
compile quiet -zmpa=u4
[ "$(grep -c 'opt-msg' "$work/quiet.out" "$work/quiet.err" | awk -F: '{ n += $2 } END { print n }')" -eq 0 ] ||
  say "quiet: messages without -zmpa=mu"

section() { awk -v f="; Function:$2 " 'index($0, f) == 1 { on = 1; next } /^; Function:|^MP SYSDBG/ { on = 0 } on' "$work/$1.out" | grep -v ' sid '; }
count() { section "$1" "$2" | grep -cE "$3"; }
# A hundred by four: the counter starts at 25, four loads at 0, 2, 4 and
# 6 from the index, which steps by 8; three accumulators from 0, added
# into s after the loop; no count-down branch is left.
[ "$(count u4 sum 'move +u2 prg:\$[0-9a-f]+: cnt:\$[0-9a-f]+:25$')" -eq 1 ] || say "sum: the counter does not start at 25"
for d in 0 2 4 6; do
  [ "$(count u4 sum "load .*\\]\\+$d\\)\$")" -eq 1 ] || say "sum: no load at displacement $d"
done
[ "$(count u4 sum 'add +i2 prg:\$([0-9a-f]+): prg:\$\1: cnt:\$[0-9a-f]+:8$')" -eq 1 ] || say "sum: the index does not step by 8"
[ "$(count u4 sum 'move +i2 prg:\$[0-9a-f]+: cnt:\$[0-9a-f]+:0$')" -eq 4 ] || say "sum: not three accumulators and the index from 0"
[ "$(count u4 sum 'add +i2 var:.*"s".* var:.*"s".* prg:')" -eq 3 ] || say "sum: not three additions into s"
[ "$(count u4 sum '! [0-9a-f]+ bct ')" -eq 0 ] || say "sum: a count-down branch is left"
# Ten by three: three iterations of three stores, then one more store.
[ "$(count u3 ten 'move +u2 prg:\$[0-9a-f]+: cnt:\$[0-9a-f]+:3$')" -eq 1 ] || say "ten: the counter does not start at 3"
[ "$(count u3 ten '! [0-9a-f]+ store ')" -eq 4 ] || say "ten: not three stores and a peeled one"
# A count from a variable by three: below six straight to the remainder
# loop, which a counter of 0 skips too; the remainder counts down by one.
[ "$(count u3 var 'blt +u2 oud:.* prg:\$[0-9a-f]+: cnt:\$[0-9a-f]+:6$')" -eq 1 ] || say "var: no test against 6"
[ "$(count u3 var 'beq +u2 oud:.* prg:\$[0-9a-f]+: cnt:\$[0-9a-f]+:0$')" -eq 1 ] || say "var: no test against 0"
[ "$(count u3 var 'sub +u2 prg:.* cnt:\$[0-9a-f]+:3$')" -eq 1 ] || say "var: the unrolled loop does not count by 3"
[ "$(count u3 var 'bge +u2 oud:.* cnt:\$[0-9a-f]+:3$')" -eq 1 ] || say "var: the unrolled loop does not close at 3"
[ "$(count u3 var 'bgt +u2 oud:.* cnt:\$[0-9a-f]+:0$')" -eq 1 ] || say "var: no remainder loop"
# The single iteration is no loop any more.
[ "$(count u4 once '! [0-9a-f]+ (bge|bgt|bct) ')" -eq 0 ] || say "once: a loop branch is left"

# A body of 20000 operations, and many loops of one operation.
{
  echo "int a[4];"
  echo "void huge(void) { int i; for (i = 0; i < 100; i++) {"
  for k in $(seq 1 20000); do echo "  a[$((k % 4))] += $k;"; done
  echo "} }"
  for k in $(seq 1 300); do echo "int one$k(void) { int i, n = 0; for (i = 0; i < $k; i++) n++; return n; }"; done
} > "$work/big.c"
start=$(date +%s)
timeout $((bound * 4)) "$ccores" -O -K2 -zmpa=u1 "$work/big.c" "$work/big.asm" > /dev/null 2>&1 || say "big: exit code $?"
took=$(($(date +%s) - start))
[ "$took" -le "$bound" ] || say "big: $took s, over $bound s"
exit $fail
