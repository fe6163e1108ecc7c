#!/usr/bin/env bash
# The final pass's block dump against its expected text: a loop from 0
# while below 10 is entered at its top, one from 10 while below 5 keeps
# its jump to the test.
#   final_flags_dumps.sh CCORES CASES_DIR
# With M513_RECORD=1 the expected text is written anew.
set -u
ccores=$1 cases=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/final_flags_dumps.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }
"$ccores" -O -K3 -Kloopcond -zmpa=z20 "$cases/loop_entry.c" "$work/out.asm" > "$work/out" 2> "$work/err"
code=$?
[ "$code" -eq 0 ] || say "exit code $code"
if [ "${M513_RECORD:-}" = 1 ]; then
  cp "$work/err" "$cases/loop_entry.expected"
elif ! cmp -s "$cases/loop_entry.expected" "$work/err"; then
  say "the block dump differs from loop_entry.expected:"
  diff "$cases/loop_entry.expected" "$work/err" | head -40
fi
# The goto (code 0x98) is left in g alone: the dump's procedures end with
# the block holding their return (0x8a).
gotos=$(awk '/:98 / { n++ } /:8a / { printf "%d ", n; n = 0 }' "$work/err")
[ "$gotos" = "0 1 " ] || say "jumps left per procedure: '$gotos', expected '0 1 '"
exit $fail
