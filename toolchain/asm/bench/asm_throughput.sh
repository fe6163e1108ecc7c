#!/bin/sh
# Times the whole assembler (preprocessor, front end, back end with branch
# sizing, object writer) on large generated sources, and GNU as on x86-64
# sources of the same line count and a similar mix, for comparison:
#   plain    functions of 20 lines (moves, arithmetic and compares on
#            registers, immediates and @RW1+4, a PUSHW/POPW pair, a CALL, a
#            BNZ16 and a CWBNE16 to labels of the function, RET), a new
#            code section every 500 functions
#   heavy    groups of 40 lines with near and far pseudo-branches, data and
#            comments
#   chained  BRA16s each jumping just past the next one, where every size
#            hangs on the one after it (no x86-64 counterpart; its ratio is
#            against the plain mix of qasm513s)
# Each case runs REPS times, the tools interleaved; the table shows the
# median time and the highest peak memory. On a virtual machine a run is
# faster when the run before it freed much memory (the host already backs
# those pages), so the tool that goes first in a case changes from one
# repetition to the next. The plain mix also runs with a listing (-l
# against as -al) and with debug information (-g against as -g).
#   asm_throughput.sh [BUILD] [LINES] [REPS]
# Environment:
#   ASM_BENCH_KEEP=DIR   keep the generated sources and the outputs in DIR
#   ASM_BENCH_PSEUDO=0   hardware branches in place of the 16-bit-range
#                        pseudo-branches of the heavy mix, to see what
#                        branch sizing costs
#   ASM_BENCH_CASES="plain heavy chained plain-l plain-g"   the rows to run
BUILD=${1:-build}
LINES=${2:-1500000}
REPS=${3:-3}
PSEUDO=${ASM_BENCH_PSEUDO:-1}
CASES=${ASM_BENCH_CASES:-plain heavy chained plain-l plain-g}
qasm=$(cd "$BUILD/bin" && pwd)/qasm513s || exit 1
if [ -n "$ASM_BENCH_KEEP" ]; then
  mkdir -p "$ASM_BENCH_KEEP" && work=$(cd "$ASM_BENCH_KEEP" && pwd) || exit 1
else
  work=$(mktemp -d) || exit 1
  trap 'rm -rf "$work"' EXIT
fi

# --- The plain mix ---
# One function at a time in both languages, so that the two sources keep
# the same shape: the x86-64 one writes CWBNE16 as a compare and a jump,
# and has one move fewer to keep the line count.
awk -v n="$LINES" -v q="$work/plain.asm" -v x="$work/plain.s" 'BEGIN {
  lines = 0; g = 0
  while (lines < n) {
    if (g % 500 == 0) {
      print "        .SECTION CODE" g / 500 ", CODE" > q
      print "        .section .text." g / 500 ",\"ax\"" > x
      lines++
    }
    f = "F" g; a = f "_a"; b = f "_b"; callee = "F" (g % 500 == 0 ? g : g - 1)
    print f ":      PUSHW   (RW0,RW1)" > q;       print f ":      pushq   %rbx" > x
    print "        MOVW    A,RW1" > q;            print "        movw    %cx, %ax" > x
    print "        MOVW    RW2,#0x1234" > q;      print "        movw    $0x1234, %dx" > x
    print "        MOVW    A,@RW1+4" > q;         print "        movw    4(%rcx), %ax" > x
    print "        ADDW    A,#0x10" > q;          print "        addw    $0x10, %ax" > x
    print "        SUBW    A,RW2" > q;            print "        subw    %dx, %ax" > x
    print "        CMPW    A,#0x100" > q;         print "        cmpw    $0x100, %ax" > x
    print "        BNZ16   " a > q;               print "        jnz     " a > x
    print "        MOV     A,R3" > q;             print "        movb    %bl, %al" > x
    print "        AND     A,#0x0F" > q;          print "        andb    $0x0F, %al" > x
    print "        MOVW    @RW1+4,A" > q;         print "        movw    %ax, 4(%rcx)" > x
    print a ":    CALL    " callee > q;           print a ":    call    " callee > x
    print "        INCW    A" > q;                print "        incw    %ax" > x
    print "        CWBNE16 @RW1+4,#5," b > q;     print "        cmpw    $5, 4(%rcx)" > x
                                                  print "        jne     " b > x
    print "        ORW     A,#0x8000" > q;        print "        orw     $0x8000, %ax" > x
    print "        MOVW    RW3,A" > q
    print "        CMP     A,#3" > q;             print "        cmpb    $3, %al" > x
    print "        XORW    A,RW3" > q;            print "        xorw    %si, %ax" > x
    print b ":    POPW    (RW0,RW1)" > q;         print b ":    popq    %rbx" > x
    print "        RET" > q;                      print "        ret" > x
    lines += 20; g++
  }
  print "        .END" > q
}'

# --- The heavy mix ---
# Groups of 40 lines. A group assembles to about 130 bytes (more with long
# pseudo-branches), so a new code section every 400 groups keeps each one
# inside 64 KB. Every group has near branches (to its own labels), far
# ones (to the first label of its section, many KB away) and calls across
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
}' > "$work/heavy.asm"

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
}' > "$work/heavy.s"

# --- The chained branches ---
# Unit u: "BRA16 Tu", then the label T(u-1) of the branch before, then 125
# bytes. Branch u-1 thus reaches its target with the short form of branch
# u (127 bytes) and misses it with the long one (128): each size is known
# only once the next one is. The last branch of a section jumps over 141
# bytes and is long, and the sizes follow from it one by one, back to the
# first. 500 units fill a section to about 64 KB.
awk -v n="$LINES" 'BEGIN {
  lines = 0; u = 0
  while (lines < n) {
    if (u % 500 == 0) { print "        .SECTION CODE" u / 500 ", CODE"; lines++ }
    print "C" u ":     BRA16   T" u
    if (u % 500 != 0) print "T" (u - 1) ":"
    for (k = 0; k < 62; k++) print "        MOV     A,#0x12"
    print "        NOP"
    lines += 65; u++
    if (u % 500 == 0) {
      for (k = 0; k < 70; k++) print "        MOV     A,#0x12"
      print "T" (u - 1) ":   NOP"
      lines += 71
    }
  }
  if (u % 500 != 0) {
    for (k = 0; k < 70; k++) print "        MOV     A,#0x12"
    print "T" (u - 1) ":   NOP"
  }
  print "        .END"
}' > "$work/chained.asm"

cd "$work" || exit 1

# One timed run: appends "<seconds> <KB>" to the file $1; the tool's own
# output goes to out.txt. Returns the tool's exit code.
timed() {
  log=$1; shift
  /usr/bin/time -o time.txt -f "%e %M" "$@" > out.txt 2>&1
  rc=$?
  tail -1 time.txt >> "$log"
  if [ "$rc" -ne 0 ]; then
    echo "$* : exit code $rc; its first messages:" >&2
    grep -v '^$' out.txt | sed -E 's/\([0-9]+\)//' | sort | uniq -c | sort -rn | head -5 >&2
  fi
  return $rc
}

# The qasm513s and the as command of a row.
row_commands() {
  case $1 in
    plain) q="$qasm -cpu KQ51339 plain.asm"; g="as -o plain.o plain.s" ;;
    heavy) q="$qasm -cpu KQ51339 heavy.asm"; g="as -o heavy.o heavy.s" ;;
    chained) q="$qasm -cpu KQ51339 chained.asm"; g="" ;;
    plain-l) q="$qasm -cpu KQ51339 -l plain.asm"; g="as -al=plain.lis -o plain.o plain.s" ;;
    plain-g) q="$qasm -cpu KQ51339 -g plain.asm"; g="as -g -o plain.o plain.s" ;;
    *) echo "unknown case $1" >&2; return 1 ;;
  esac
}

for c in $CASES; do
  row_commands "$c" || exit 1
  : > "q_$c.log"; : > "g_$c.log"
done
rep=0
while [ "$rep" -lt "$REPS" ]; do
  for c in $CASES; do
    row_commands "$c"
    if [ $((rep % 2)) -eq 1 ] && [ -n "$g" ]; then
      timed "g_$c.log" $g
      timed "q_$c.log" $q
    else
      timed "q_$c.log" $q
      [ -n "$g" ] && timed "g_$c.log" $g
    fi
  done
  rep=$((rep + 1))
done

# The median time and the highest peak of a log.
summary() {
  [ -s "$1" ] || { echo "0 0"; return; }
  sort -n "$1" | awk '{ t[NR] = $1; if ($2 > m) m = $2 } END {
    printf "%s %d\n", (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2, m }'
}

printf "%d runs each, median time, highest peak\n" "$REPS"
printf "%-8s %9s %7s %10s %6s | %7s %10s %6s | %6s %6s\n" case lines "q s" "q lines/s" "q B/l" "as s" "as lines/s" "as B/l" speed memory
plain_s=
for c in $CASES; do
  src=${c%%-*}
  ql=$(wc -l < "$src.asm")
  gl=0; [ -f "$src.s" ] && gl=$(wc -l < "$src.s")
  set -- $(summary "q_$c.log") $(summary "g_$c.log")
  [ "$c" = plain ] && plain_s=$1
  awk -v c="$c" -v ql="$ql" -v qs="$1" -v qkb="$2" -v gl="$gl" -v gs="$3" -v gkb="$4" -v ps="$plain_s" 'BEGIN {
    if (qs <= 0) qs = 0.01
    qr = ql / qs
    printf "%-8s %9d %7.2f %10.0f %6.0f", c, ql, qs, qr, qkb * 1024 / ql
    if (gkb > 0) {
      if (gs <= 0) gs = 0.01
      gr = gl / gs
      printf " | %7.2f %10.0f %6.0f | %6.2f %6.2f\n", gs, gr, gkb * 1024 / gl, qr / gr, (qkb / ql) / (gkb / gl)
    } else if (ps > 0) {
      printf " | time against the plain mix of qasm513s: %.2f\n", qs / ps
    } else {
      printf "\n"
    }
  }'
done
