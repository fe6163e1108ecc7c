#!/usr/bin/env bash
# Tail recursion and inlining through ccores: the messages against their
# expected text, and the shapes that matter in the code (which calls are
# left), and chains of calls that end in bounded time.
#   inline_dumps.sh CCORES CASES_DIR [SECONDS]
# With M513_RECORD=1 the expected texts are written anew.
set -u
ccores=$1 cases=$2
bound=${3:-30}
work=$(mktemp -d "${TMPDIR:-/tmp}/inline_dumps.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }

# NAME FILE: FILE against NAME.expected.
golden() {
  if [ "${M513_RECORD:-}" = 1 ]; then
    cp "$2" "$cases/$1.expected"
  elif ! cmp -s "$cases/$1.expected" "$2"; then
    say "$1: differs from $1.expected:"
    diff "$cases/$1.expected" "$2" | head -40
  fi
}

# The calls a procedure's text makes: "CALLER CALLEE" lines.
calls() {
  awk '/^_[A-Za-z0-9_]*:/ { p = substr($1, 2, length($1) - 2) } $1 ~ /^CALL/ { print p, $2 }' "$1"
}

# Tail recursion: which procedures loop, and why the others do not.
"$ccores" -O -K2 -zmpa=mt "$cases/tail_calls.c" "$work/tail.asm" > "$work/tail.out" 2> "$work/tail.err"
code=$?
[ "$code" -eq 0 ] || say "tail: exit code $code"
golden tail_messages "$work/tail.err"
calls "$work/tail.asm" > "$work/tail.calls"
for p in gcd swap high count; do
  grep -q "^$p _$p\$" "$work/tail.calls" && say "tail: $p still calls itself"
done
for p in fact sum_pair chain fewer kept; do
  grep -q "^$p _$p\$" "$work/tail.calls" || say "tail: $p no longer calls itself"
done
# Once keep is copied into kept, its write of g follows the self call:
# kept still calls itself.
"$ccores" -O -K2 -x40 "$cases/tail_calls.c" "$work/tail40.asm" > /dev/null 2>&1 || say "tail -x40: exit code $?"
calls "$work/tail40.asm" > "$work/tail40.calls"
grep -q '^kept _kept$' "$work/tail40.calls" || say "tail -x40: kept no longer calls itself"
grep -q '^kept _keep$' "$work/tail40.calls" && say "tail -x40: keep is not copied into kept"
# Without the switch, no message at all.
"$ccores" -O -K2 "$cases/tail_calls.c" "$work/quiet.asm" > /dev/null 2> "$work/quiet.err"
[ -s "$work/quiet.err" ] && say "tail: messages without mt"

# Inlining: the calls each caller keeps.
src=$cases/inline_calls.c
# OPTIONS...: the "CALLER CALLEE" lines of the code.
calls_with() {
  "$ccores" -O -K2 "$@" "$work/in.asm" > "$work/in.out" 2>&1 || say "inline $*: exit code $?"
  calls "$work/in.asm" | sort
}
calls_with -x40 "$src" > "$work/x40"
for line in "use_even _even" "use_even _fib" "fib _fib" "use_pair _sum_pair" "use_fewer _fewer"; do
  grep -qx "$line" "$work/x40" || say "inline -x40: no call $line"
done
for line in "use_pick _pick" "use_pair _inc" "use_twice _inc"; do
  grep -qx "$line" "$work/x40" && say "inline -x40: a call $line is left"
done
# Of fewer's two calls, the one with the parameters' count is expanded.
[ "$(grep -cx 'use_fewer _fewer' "$work/x40")" -eq 1 ] || say "inline -x40: not one call of fewer left"
# A callee that calls through its parameter stays a call.
grep -qx 'use_twice _twice' "$work/x40" || say "inline -x40: twice, calling through its parameter, was expanded"
# A name alone, or the pragma: that procedure only.
calls_with -xpick "$src" > "$work/named"
(echo "#pragma inline pick"; cat "$src") > "$work/pragma.c"
calls_with "$work/pragma.c" > "$work/pragma"
for f in named pragma; do
  grep -q ' _pick$' "$work/$f" && say "inline $f: pick is still called"
  grep -qx 'use_pair _inc' "$work/$f" || say "inline $f: inc was expanded"
done
# The inline size: the smallest that takes pick in, and one below it.
size=0
for n in $(seq 1 60); do
  calls_with -x"$n" "$src" | grep -q ' _pick$' || { size=$n; break; }
done
if [ "$size" -le 1 ]; then
  say "inline size: pick is expanded at every size ($size)"
else
  calls_with -x"$((size - 1))" "$src" | grep -q ' _pick$' || say "inline size: $((size - 1)) takes pick in"
fi

# A chain of small procedures each calling the next, and a ring of them
# calling each other, end in bounded time.
{
  echo 'int p0(int v) { return v + 1; }'
  for k in $(seq 1 400); do echo "int p$k(int v) { return p$((k - 1))(v) + p$((k - 1))(v + $k); }"; done
  for k in $(seq 0 199); do echo "int r$k(int v);"; done
  for k in $(seq 0 199); do echo "int r$k(int v) { return v > 0 ? r$(((k + 1) % 200))(v - 1) + r$(((k + 7) % 200))(v - 2) : $k; }"; done
} > "$work/chain.c"
start=$(date +%s)
timeout $((bound * 4)) "$ccores" -O -K2 -x40 "$work/chain.c" "$work/chain.asm" > /dev/null 2>&1
code=$?
took=$(($(date +%s) - start))
[ "$code" -eq 0 ] || say "chains: exit code $code"
[ "$took" -le "$bound" ] || say "chains: $took seconds"

exit $fail
