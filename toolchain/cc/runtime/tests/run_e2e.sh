#!/usr/bin/env bash
# One end-to-end run: ccrun on a program of e2e/, its exit status against
# NAME.status (0 when there is none) and, when NAME.out exists, its
# standard output against it byte for byte.
#
#   run_e2e.sh CCRUN SOURCE CHIP MODEL [CCRUN_OPTION]...
set -u
ccrun=$1 src=$2 chip=$3 model=$4
shift 4
dir=$(dirname "$src")
name=$(basename "$src" .c)
want=0
if [ -f "$dir/$name.status" ]; then
  want=$(tr -d ' \t\r\n' < "$dir/$name.status")
fi
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
out=$(mktemp "$scratch/e2e_$name.XXXXXX") || exit 1
trap 'rm -f "$out"' EXIT
"$ccrun" -chip "$chip" -model "$model" "$@" "$src" > "$out"
got=$?
fail=0
if [ "$got" != "$want" ]; then
  echo "$name ($chip, model $model): exit status $got, expected $want"
  fail=1
fi
if [ -f "$dir/$name.out" ] && ! cmp -s "$dir/$name.out" "$out"; then
  echo "$name ($chip, model $model): the output differs from $name.out:"
  diff "$dir/$name.out" "$out" | head -40
  fail=1
fi
if [ "$fail" != 0 ]; then
  echo "--- output ---"
  head -c 4000 "$out"
fi
exit "$fail"
