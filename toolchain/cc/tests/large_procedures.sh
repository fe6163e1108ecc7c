#!/usr/bin/env bash
# Procedures far larger than programs write compile at every optimised
# level in about the time -K0 takes: a switch of 32000 cases, 100000
# blocks, loops nested 100 deep and a chain of 200 switches. A walk over
# a block's predecessors or its jump table for each of its edges makes
# the switch take twenty times -K0's time; the limit is ten times, and
# the test's time limit catches a hang.
#   large_procedures.sh CCORES [LEVELS]
# LEVELS (default "1 2 3 4"): the optimised levels to compile at.
set -u
ccores=$1 all_levels=${2:-1 2 3 4}
work=$(mktemp -d "${TMPDIR:-/tmp}/large_procedures.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
{
  echo "int f(int n) {"
  echo "  int r = 0;"
  echo "  switch (n) {"
  for i in $(seq -16000 15999); do echo "  case $i: r = $((i * 3)); break;"; done
  echo "  }"
  echo "  return r;"
  echo "}"
} > "$work/switch.c"
{
  echo "int g;"
  echo "void f(int n) {"
  for i in $(seq 0 49999); do echo "  if (n == $((i % 1000))) g++;"; done
  echo "}"
} > "$work/blocks.c"
{
  echo "int g;"
  echo "void f(int n) {"
  for i in $(seq 0 99); do echo "  int i$i;"; done
  for i in $(seq 0 99); do echo "  for (i$i = 0; i$i < n; i$i++)"; done
  echo "  g++;"
  echo "}"
} > "$work/nested.c"
{
  echo "int g;"
  echo "void f(int n) {"
  for j in $(seq 0 199); do
    echo "  switch (n + $j) {"
    for i in $(seq 0 49); do echo "  case $i: g += $i; break;"; done
    echo "  }"
  done
  echo "}"
} > "$work/chain.c"

# A compile: its user CPU time in milliseconds in MS, its exit code in CODE.
TIMEFORMAT=%3U
compile() {
  local t
  t=$( { time "$ccores" "$@" > "$work/out" 2>&1; echo "$?" > "$work/code"; } 2>&1)
  CODE=$(cat "$work/code")
  MS=$((10#${t/./}))
}

for name in switch blocks nested chain; do
  compile -K0 "$work/$name.c" "$work/$name.0.asm"
  base=$MS
  [ "$CODE" -eq 0 ] || { echo "$name at -K0: exit code $CODE"; head -5 "$work/out"; fail=1; continue; }
  levels=$all_levels
  # The 100000 blocks take seconds a level: one level shows the walks.
  [ "$name" = blocks ] && levels=1
  for level in $levels; do
    compile -O -K$level "$work/$name.c" "$work/$name.$level.asm"
    if [ "$CODE" -ne 0 ] || [ ! -s "$work/$name.$level.asm" ]; then
      echo "$name at -K$level: exit code $CODE"; head -5 "$work/out"; fail=1
    elif [ "$MS" -gt $((10 * base + 500)) ]; then
      echo "$name at -K$level: $MS ms of CPU time, -K0 ${base} ms"; fail=1
    fi
  done
done
exit $fail
