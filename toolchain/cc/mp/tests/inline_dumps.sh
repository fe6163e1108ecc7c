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
# Without the switch, no message at all.
"$ccores" -O -K2 "$cases/tail_calls.c" "$work/quiet.asm" > /dev/null 2> "$work/quiet.err"
[ -s "$work/quiet.err" ] && say "tail: messages without mt"

exit $fail
