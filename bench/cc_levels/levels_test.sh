#!/bin/bash
# The level benchmark still runs: every program of bench/cc_levels at every
# variant compiles, runs to its end and prints what -O0 prints (a variant
# that does not is marked "!" in the table, a failed step gives 0 cycles).
#
#   levels_test.sh BUILD
set -u
here=$(cd "$(dirname "$0")" && pwd)
out=$(JOBS=2 bash "$here/cc_levels.sh" "$1" 2>&1) || { echo "$out"; exit 1; }
table=$(sed -n '/^cycles/,/^$/p' <<< "$out" | tail -n +3)
if [ -z "$table" ] || grep -q '!' <<< "$table" || awk '{ for (i = 2; i <= 8; i++) if ($i + 0 <= 0) bad = 1 } END { exit !bad }' <<< "$table"; then
  echo "$out"
  exit 1
fi
echo "$out" | head -12
