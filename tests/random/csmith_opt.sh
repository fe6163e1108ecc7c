#!/usr/bin/env bash
# One random program at every optimised level against -K0: csmith writes
# it from the seed, ccrun builds and runs it in model S at -K0, then at
# -O 1 to -O 4 and under the full vectors (the e2e oracle's variants,
# opt_diff.sh); each must print -K0's checksum and end as -K0 does.
#
#   csmith_opt.sh BUILD SEED WORK
#
# Prints one line, SEED agreed CHECKSUM | SEED differed | SEED k0 STEP ... |
# SEED limit | SEED large, and ends 0 (agreed), 1 (an optimised run
# differed: its lines follow, and WORK keeps program.c), 2 (-K0 itself
# fails, at the step named: such a seed belongs to the code generator's
# list, not to this one), 3 (beyond the instruction limit at -K0), 4
# (larger than model S holds) or 77 (csmith missing).
set -u
build=$1 seed=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
ccrun=$build/bin/ccrun
opt_diff=$here/../../toolchain/cc/runtime/tests/opt_diff.sh
limit=${CSMITH_LIMIT:-100000000}
source "$here/csmith_program.sh"
if ! csmith_installed; then
  echo "$seed skipped: csmith or libcsmith-dev is not installed"
  exit 77
fi
mkdir -p "$work" && cd "$work" || exit 1
trap 'status=$?; [ "$status" = 1 ] || rm -rf keep generated.c; exit "$status"' EXIT
csmith_generate "$seed" || { echo "$seed k0 csmith: $CSMITH_WHY"; exit 2; }
common=(-chip KQ51254 -model S -I "$here/include" -I "$csmith_include" "${macros[@]}")
mkdir -p keep
if ! "$ccrun" -c "${common[@]}" -keep keep -o keep/program.obj program.c > compile.out 2> compile.err; then
  if grep -qE 'E4550A|E4364L' compile.err; then echo "$seed large"; exit 4; fi
  step=$(sed -n 's/^ccrun: step \([^ ]*\) failed.*/\1/p' compile.err | head -1)
  echo "$seed k0 ${step:-ccrun}: $(grep -E ' [EF][0-9]+[A-Z]:|^ccrun:' compile.err | head -3 | tr '\n' ' ')"
  exit 2
fi
# The stack of the deepest chain of frames at -K0 and the library's 512
# bytes, twice over for the optimised levels' frames, 8 to 32 KB.
frames=$(awk -f "$here/frame_chain.awk" -f "$here/stack_bound.awk" keep/program.asm)
stack=$(( (frames + 512 + 1) / 2 * 4 ))
[ "$stack" -lt 8192 ] && stack=8192
[ "$stack" -gt 32768 ] && stack=32768
run=(-limit "$limit" -stack "$stack" "${common[@]}" program.c)
"$ccrun" "${run[@]}" > k0.out 2> k0.err
k0=$?
case $k0 in
  0) ;;
  124) echo "$seed limit beyond $limit instructions at -K0"; exit 3 ;;
  126) if grep -qE 'E4550A|E4364L|does not fit the run' k0.err; then echo "$seed large"; exit 4; fi
       echo "$seed k0 link or run: $(head -c 300 k0.err | tr '\n' ' ')"; exit 2 ;;
  *) echo "$seed k0 run: exit status $k0: $(tail -c 200 k0.out | tr '\n' ' ')"; exit 2 ;;
esac
OPT_DIFF_LIB=1 source "$opt_diff"
if ! opt_diff "$ccrun" "seed $seed" "${run[@]}" > diff.out; then
  echo "$seed differed"
  cat diff.out
  exit 1
fi
echo "$seed agreed $(sed 's/^checksum = //' k0.out)"
