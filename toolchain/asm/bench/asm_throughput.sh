#!/bin/sh
# Times the whole assembler (preprocessor, front end, back end with branch
# sizing, object writer) on a large generated source, and GNU as on an x86-64
# source of the same line count and a similar mix, for comparison.
#   asm_throughput.sh [BUILD] [LINES]
# Environment:
#   ASM_BENCH_KEEP=DIR   keep the generated sources and the object in DIR
#   ASM_BENCH_PSEUDO=0   hardware branches in place of the 16-bit-range
#                        pseudo-branches, to see what branch sizing costs
BUILD=${1:-build}
LINES=${2:-1500000}
PSEUDO=${ASM_BENCH_PSEUDO:-1}
qasm=$(cd "$BUILD/bin" && pwd)/qasm513s || exit 1
if [ -n "$ASM_BENCH_KEEP" ]; then
  mkdir -p "$ASM_BENCH_KEEP" && work=$(cd "$ASM_BENCH_KEEP" && pwd) || exit 1
else
  work=$(mktemp -d) || exit 1
  trap 'rm -rf "$work"' EXIT
fi

# The source is made of groups of 40 lines. A group assembles to about
# 130 bytes (more with long pseudo-branches), so a new code section every
# 400 groups keeps each one inside 64 KB. Every group has near branches (to its own labels), far ones
# (to the first label of its section, many KB away) and calls across
# sections, so that the branch-size pass has real work to do.
awk -v n="$LINES" -v pseudo="$PSEUDO" 'BEGIN {
  q = sprintf("%c", 39)
  lines = 0; g = 0
  while (lines < n) {
    if (g % 400 == 0) {
      s = g / 400
      print "        .SECTION CODE" s ", CODE"
      print "S" s ":     NOP                     ; section head"
      print "        .SECTION DATA" s ", DATA"
      print "V" s ":     .RES.W  16"
      print "        .SECTION CODE" s ", CODE"
      lines += 5
    }
    a = "G" g; b = "G" g "_b"; c = "G" g "_c"
    print a ":      MOVW    A,#(" a "+2*3)>>1      ; low half of an address"
    print "        MOV     R3,#0x12"
    print "        MOVW    RW1,@RW2+4"
    print "        ADDW    A,@RW1+"
    print "        CMP     A,#" b " - " a
    print "        BNE     " b
    print "        MOV     A,S:0x20"
    print "        MOVW    0x1234,A"
    print "        AND     CCR,#0xDF"
    print "        SUBW    A,#H" q "FF + 0FFH - 0x7F"
    print "; a comment line between statements"
    print "        PUSHW   (RW0,RW2-RW4)"
    print "        CALL    S" (s > 0 ? s - 1 : 0)
    print b ":    XCHW    A,@RW1-2"
    print "        MOVL    A,#0x12345678"
    if (pseudo) {
      print "        BEQ16   " a "              ; near"
      print "        BRA16   S" s "              ; far"
      print "        CBNE16  A,#5," b
      print "        DBNZ16  R0,S" s
      print "        BNE16   " c
      print "        BLT16   S" s
      print "        CWBNE16 @RW2+4,#-1,S" s
    } else {
      print "        BEQ     " a "              ; near"
      print "        JMP     S" s "              ; far"
      print "        CBNE    A,#5," b
      print "        DBNZ    R0," b
      print "        BNE     " c
      print "        BLT     " b
      print "        CWBNE   @RW2+4,#-1," b
    }
    print "        .DATA.B 1, 2, 3, " q "AB" q ", B" q "1010"
    print "        .DATA.W " a ", 0x1234, " b " - " a
    print "        .SDATA  \"text\\n\", \"more\""
    print c ":    MULU    A,R1"
    print "        MOVX    A,@RW7-1"
    print "        ORW     A"
    print "        MOVW    A,V" s "+4"
    print "        INC     R3"
    print "        DEC     @RW2+"
    print "        MOVW    @RW3+0x100,A"
    print "        MOVW    RW3,#0x1234"
    print "        ADDW    A,@RW1+RW7 /* block comment */"
    print "        LSLW    A,R0"
    print "        SETB    S:0x20:3"
    print "        BBC     S:0x20:0," c
    print "        CMPW    A,#" g " & 0xFFFF"
    print "        DWBNZ   RW2," c
    print "        RET"
    lines += 40; g++
  }
  print "        .END"
}' > "$work/big.asm"

# An x86-64 source of the same size and a similar mix: labels, moves, adds
# and compares with immediates and memory operands, near and far jumps,
# calls, data and comments; functions of 40 lines, far jumps to the head
# of a block of 400 of them.
awk -v n="$LINES" 'BEGIN {
  print "        .text"
  lines = 1; g = 0
  while (lines < n) {
    if (g % 400 == 0) { s = g / 400; print "S" s ":     nop                     # block head"; lines++ }
    a = "G" g; b = "G" g "_b"; c = "G" g "_c"
    print a ":      movq    $" a "+2*3, %rax   # an address and an offset"
    print "        movb    $0x12, %bl"
    print "        movw    4(%rdx), %cx"
    print "        addw    (%rcx), %ax"
    print "        cmpl    $" b " - " a ", %eax"
    print "        jne     " b
    print "        movb    0x20(%rip), %al"
    print "        movw    %ax, 0x1234"
    print "        andb    $0xDF, %cl"
    print "        subw    $0xFF + 0xFF - 0x7F, %ax"
    print "# a comment line between statements"
    print "        pushq   %rbx"
    print "        call    S" (s > 0 ? s - 1 : 0)
    print b ":    xchgw   %ax, -2(%rcx)"
    print "        movl    $0x12345678, %eax"
    print "        je      " a "              # near"
    print "        jmp     S" s "              # far"
    print "        cmpb    $5, %al"
    print "        jne     " b
    print "        decb    %dl"
    print "        jnz     S" s
    print "        jne     " c
    print "        jl      S" s
    print "        .byte   1, 2, 3, 0x41, 0x42, 0b1010"
    print "        .word   " a ", 0x1234, " b " - " a
    print "        .ascii  \"text\\n\", \"more\""
    print c ":    mulb    %cl"
    print "        movsbw  -1(%rdi), %ax"
    print "        orw     %dx, %ax"
    print "        movw    S" s "+4, %ax"
    print "        incb    %bl"
    print "        decb    (%rdx)"
    print "        movw    %ax, 0x100(%rbx)"
    print "        addw    (%rcx,%rdi), %ax /* block comment */"
    print "        shlw    %cl, %ax"
    print "        btsl    $3, 0x20(%rip)"
    print "        cmpw    $" g " & 0xFFFF, %ax"
    print "        loop    " c
    print "        popq    %rbx"
    print "        ret"
    lines += 40; g++
  }
}' > "$work/big.s"

ql=$(wc -l < "$work/big.asm")
gl=$(wc -l < "$work/big.s")

# Prints "<seconds> <KB>" of one timed run, the tool's own output discarded.
timed() {
  /usr/bin/time -o "$work/time.txt" -f "%e %M" "$@" > "$work/out.txt" 2>&1
  rc=$?
  tail -1 "$work/time.txt"
  return $rc
}

cd "$work" || exit 1
r=$(timed "$qasm" -cpu KQ51339 big.asm); qrc=$?
set -- $r
qs=$1; qkb=$2
if [ "$qrc" -ne 0 ]; then
  echo "qasm513s exit code $qrc; its first messages:"
  grep -v '^$' out.txt | sed -E 's/\([0-9]+\)//' | sort | uniq -c | sort -rn | head -5
fi
r=$(timed as -o /dev/null big.s); grc=$?
set -- $r
gs=$1; gkb=$2
[ "$grc" -ne 0 ] && { echo "as exit code $grc:"; head -5 out.txt; }

awk -v ql="$ql" -v qs="$qs" -v qkb="$qkb" -v gl="$gl" -v gs="$gs" -v gkb="$gkb" 'BEGIN {
  if (qs <= 0) qs = 0.01
  if (gs <= 0) gs = 0.01
  qr = ql / qs; gr = gl / gs
  printf "qasm513s: %d lines, %.2f s, %d KB peak: %.0f lines/s, %.0f bytes/line\n", ql, qs, qkb, qr, qkb * 1024 / ql
  printf "GNU as:   %d lines, %.2f s, %d KB peak: %.0f lines/s, %.0f bytes/line\n", gl, gs, gkb, gr, gkb * 1024 / gl
  printf "ratio qasm513s / as: speed %.2f, memory per line %.2f\n", qr / gr, (qkb / ql) / (gkb / gl)
}'
