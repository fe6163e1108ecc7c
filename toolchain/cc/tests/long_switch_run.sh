#!/bin/sh
# Optimised switches on long values (long_switch_run.c, whose main returns
# 0 when every value found its case) run on the simulator: the dense one
# is a jump table (its JMP @A is there) and every value, those that share
# a case's low word included, takes the right case.
#   long_switch_run.sh CCORES CCRUN SOURCE
set -u
ccores=$1 ccrun=$2 source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$ccores" -O "$source" "$work/s.asm" || { echo "ccores: exit $?"; exit 1; }
grep -q 'JMP	@A' "$work/s.asm" || { echo "no jump table in the optimised output"; exit 1; }
"$ccrun" "$work/s.asm"
code=$?
[ "$code" -eq 0 ] || { echo "the program exits with $code"; exit 1; }
