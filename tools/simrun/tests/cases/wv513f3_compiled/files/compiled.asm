; Compiled-style code on the first core, for the fast simulator. The
; caller reaches its function through CALLP @RL2; the function keeps its
; running sum in a local of its frame at @RW3-2 and adds the array through
; @RW0+ in a loop closed by DWBNZ. The caller then walks the array through
; @RW0+ with CWBNE, divides and multiplies by operands, and adds words
; through @RWi+disp8 under ADB and DTB prefixes and without.
;
; LINK, UNLINK and RETP come with the one-byte map's stack frames, jumps
; and calls, so the function builds and drops its frame and returns with
; the operand-map instructions they stand for: the caller's RW3 pushed,
; RW3 the frame, two bytes of locals; then SP past the frame and the
; return address, RW3 back, JMPP @RL0 to the return address.
;
; Cycles: MOVL 2, MOVL RL2,A 2, MOVW 1 + 1, CALLP @RL2 5: 11; the frame:
; MOVW A,SP 1, SUBW 1, MOVW SP,A 1, MOVW RW7,A 1, MOVW @RW7+0,RW3 1,
; MOVW RW3,A 1, SUBW 1, MOVW SP,A 1, MOVN 1, MOVW @RW3-2,A 1: 10; five
; passes of MOVW @RW0+ 1, ADDW @RW3-2,A 3, DWBNZ 5 (taken or not): 45;
; MOVW 1, MOVW RW6,A 1, MOVW A,RW3 1, ADDW 1, MOVW SP,A 1, MOVL A,@RW3+2
; 2, MOVW RW3,@RW3 1, MOVL RL0,A 2, MOVW 1, JMPP @RL0 3: 14; the caller:
; MOVW 1 + 1, the walk 3 x (MOVW @RW0+ 1 + CWBNE 5), MOVW 1 + 1 + 1,
; DIVU by addr16 11, MOVW 1 + 1, MULUW 4, MOVL 2, MULU by addr16 3, MOVW
; 1 + 1, MOV 1, DIV 11, MOVW 1, MUL 4, MOVW 1: 74; MOVW 1 + 1, MOVN 1,
; ADB 1 + ADDW 2, DTB 1 + ADDW 2, ADDW 2, MOVW 1: 12. 157 cycles in 71
; instructions up to stop.
;
; 0x1000 on: the sum 14, RW0 past the 4 at 0x1106, 14 / 5 = 2 (the
; remainder 4 at the divisor), 2 x 300, -100 / 7 = -14 (0xF2) with -2
; (0xFE) in R3, -14 x -2 = 28, 0x2222 + 0x1111 + 0x2222, 0x58 x 4. The
; frame below SSP 0x800: the local 14, the caller's RW3 (0x1234, as the
; run sets it), the return offset 0x000F and its bank 0x00FF. A ends
; 0x001C5555, RW3 0x1234 again.
        .PROGRAM compiled
        .EXPORT stop
        .SECTION CODE, CODE, LOCATE=0xFF0000
start:  MOVL    A,#sum
        MOVL    RL2,A
        MOVW    RW0,#table
        MOVW    RW1,#5
        CALLP   @RL2
        MOVW    1000H,A
; The index of the element 4: RW0 ends past it.
        MOVW    RW0,#table
walk:   MOVW    A,@RW0+
        CWBNE   A,#4,walk
        MOVW    A,RW0
        MOVW    1002H,A
; Unsigned and signed division and multiplication by operands.
        MOVW    A,1000H
        DIVU    A,divisor
        MOVW    1004H,A
        MOVW    RW2,#300
        MULUW   A,RW2
        MOVL    1006H,A
        MULU    A,divisor
        MOVW    1010H,A
        MOVW    A,#-100
        MOV     R3,#7
        DIV     A,R3
        MOVW    100AH,A
        MUL     A,R3
        MOVW    100CH,A
; The same operand form in the banks a prefix names.
        MOVW    RW1,#8000H
        MOVW    RW2,#8000H
        MOVN    A,#0
        ADDW    A,ADB:@RW1+2
        ADDW    A,DTB:@RW2+2
        ADDW    A,@RW2+2
        MOVW    100EH,A
stop:   BRA     stop
        .SECTION FAR, CODE, LOCATE=0xFE0000
; int sum(int *p in RW0, int n in RW1), n at least 1; the sum in AL.
sum:    MOVW    A,SP
        SUBW    A,#2
        MOVW    SP,A
        MOVW    RW7,A
        MOVW    @RW7+0,RW3
        MOVW    RW3,A
        SUBW    A,#2
        MOVW    SP,A
        MOVN    A,#0
        MOVW    @RW3-2,A
loop:   MOVW    A,@RW0+
        ADDW    @RW3-2,A
        DWBNZ   RW1,loop
        MOVW    A,@RW3-2
        MOVW    RW6,A
        MOVW    A,RW3
        ADDW    A,#6
        MOVW    SP,A
        MOVL    A,@RW3+2
        MOVW    RW3,@RW3
        MOVL    RL0,A
        MOVW    A,RW6
        JMPP    @RL0
        .SECTION DATA, DATA, LOCATE=0x1100
table:  .DATA.W 3, 1, 4, 1, 5
divisor: .DATA.B 5
        .SECTION LOW, DATA, LOCATE=0x8002
        .DATA.W 1111H
        .SECTION HIGH, CONST, LOCATE=0xFE8002
        .DATA.W 2222H
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
