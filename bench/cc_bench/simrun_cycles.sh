#!/bin/bash
# simrun on the interpretive simulator Wd513s1, which counts cycles, for
# ccrun to run a program with (M513_SIMRUN=this script): the cycle count of
# the run goes to the file $SIMRUN_CYCLES and is kept from ccrun's reading
# of the answers. $SIMRUN_BIN is the folder of simrun. ccrun's first
# argument (the target it would have used) is dropped.
shift
"$SIMRUN_BIN/simrun" Wd513s1 "$@" -c cycles > "$SIMRUN_CYCLES.out"
status=$?
grep '^cycles = ' "$SIMRUN_CYCLES.out" > "$SIMRUN_CYCLES"
grep -v '^cycles = ' "$SIMRUN_CYCLES.out"
exit $status
