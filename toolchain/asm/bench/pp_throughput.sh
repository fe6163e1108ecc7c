#!/bin/sh
# Times the preprocessor on a generated source of many lines that use
# object, function and block macros, repeats and conditional groups.
#   pp_throughput.sh [BUILD] [LINES]
BUILD=${1:-build}
LINES=${2:-200000}
qasm=$(cd "$BUILD/bin" && pwd)/qasm513s || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v n="$LINES" 'BEGIN {
  print "#define BASE 0x100"
  print "#define ADDR(i) (BASE + (i) * 2)"
  print "#macro LOADW reg, value"
  print "#local skip"
  print "        MOVW    reg,#value"
  print "skip:"
  print "#endm"
  for (i = 0; i < n; i += 10) {
    print "        MOVW    A,#ADDR(" i ")      ; a comment"
    print "        LOADW   RW0, " i
    print "#if " i " % 3 == 0"
    print "        NOP"
    print "#else"
    print "        INCW    A"
    print "#endif"
    print "#repeat 2"
    print "        ADDW    A,#1"
    print "#endm"
  }
}' > "$work/big.asm"
echo "$(wc -l < "$work/big.asm") source lines"
cd "$work" && /usr/bin/time -f "%e s, %M KB" "$qasm" -P -cpu KQ51339 big.asm
echo "$(wc -l < "$work/big.as") preprocessed lines"
