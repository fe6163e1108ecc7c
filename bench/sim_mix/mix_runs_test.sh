#!/usr/bin/env bash
# The simulator benchmark's program assembles, links and runs to its end
# on every simulator target, with the same results and instruction
# count on each (see mix.asm). It times nothing.
#
#   mix_runs_test.sh SIMRUN MIX_ABS
set -eu
simrun=$1
program=$2
start="map 0 FFFF 3; map FF0000 FFFFFF 7; load $program; reg SSP 800; reg PS 20; reg DPR 0"
want='until done go @ state=2 pc=FF0065 cause=5 at=FF0065 access=4 err=[]
read 001000 = 0 count=8 [40 7E E8 03 D0 00 D0 00] err=[]
read 001200 = 0 count=8 [34 12 01 01 02 02 03 03] err=[]
insns=69003'
failed=0
for target in Wv513f3 Wv513f1 Wv513f2 Wd513s1; do
  chip=
  [ "$target" = Wd513s1 ] && chip="chip 70;"
  out=$("$simrun" "$target" -c "session open; $chip $start; until done; read 1000 8; read 1200 8; timer" 2>&1) || true
  got=$(printf '%s\n' "$out" | grep -E '^(until|read) ' | sed -E 's/ (gos|steps)=[0-9]+ / @ /')
  got="$got
$(printf '%s\n' "$out" | grep -oE ' insns=[0-9]+' | tr -d ' ')"
  if [ "$got" != "$want" ]; then
    echo "$target: the program did not run to its end as on the others:"
    printf '%s\n' "$out"
    failed=1
  fi
done
exit $failed
