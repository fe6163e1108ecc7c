#!/bin/sh
# Times a whole assembly run (preprocessor and front end) on a generated
# source of many statements: labels, operands with expressions, numbers in
# every radix, strings, comments and continued lines.
#   fe_throughput.sh [BUILD] [STATEMENTS]
BUILD=${1:-build}
STATEMENTS=${2:-200000}
qasm=$(cd "$BUILD/bin" && pwd)/qasm513s || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v n="$STATEMENTS" 'BEGIN {
  for (i = 0; i < n; i += 8) {
    # A section holds 64 KB: a new one every 2000 groups of statements.
    if (i % 16000 == 0) print "        .SECTION CODE" i / 16000 ", CODE"
    print "L" i ":  MOVW    A,#(L" i "+2*3)>>1      ; a comment"
    print "        MOVW    RW1,#H'"'"'FF + 0FFH - 0x7F"
    print "        .DATA.B 1, 2, 3, '"'"'AB'"'"', B'"'"'1010"
    print "        .SDATA  \"text\\n\", \"more\""
    print "L" i "_2 ADDW A,@RW1+ /* block */ ; rest"
    print "        CMP     A,#L" i "_2 - L" i
    print "        BNE     \\"
    print "                L" i "_2"
  }
}' > "$work/big.asm"
echo "$(wc -l < "$work/big.asm") source lines"
cd "$work" && /usr/bin/time -f "%e s, %M KB" "$qasm" -cpu KQ51339 big.asm 2>&1 | tail -3
