#!/bin/bash
# Memory running out anywhere in the run, in the pools or in the standard
# containers, ends it with the fixed F9006C line and exit code 3, never
# with an uncaught std::bad_alloc and its abort; no output is left.
#   memory_exhausted.sh CCORES
set -u
ccores=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
{
  echo 'int x0;'
  for ((i = 0; i < 60000; ++i)); do echo "int f$i(int a) { return a + $i; }"; done
} > big.c
fail=0
# A spread of limits, so that the allocation that fails falls in
# different places of the run.
for limit in 30000 40000 50000 60000 70000 80000 90000; do
  out=$( (ulimit -v $limit; "$ccores" big.c big.s) 2>&1)
  code=$?
  [ "$code" -eq 3 ] || { echo "limit $limit: exit code $code"; printf '%s\n' "$out" | tail -3; fail=1; }
  printf '%s\n' "$out" | grep -qx '\*\*\* F9006C: virtual memory exhausted' ||
    { echo "limit $limit: no F9006C line"; fail=1; }
  [ ! -e big.s ] || { echo "limit $limit: an output was left"; fail=1; rm -f big.s; }
done
exit $fail
