; Compiled-style code on core kind 70. The caller reaches its function
; through CALLP @RL2; the function keeps its running sum in a local of
; its LINK frame at @RW3-2 and adds the array through @RW0+ in a loop
; closed by DWBNZ. The caller then walks the array through @RW0+ with
; CWBNE, divides and multiplies by operands, and adds words through
; @RWi+disp8 under ADB and DTB prefixes and without.
; On core kind 70: MOVL 3, MOVL RL2,A 4, MOVW 2 + 2, CALLP @RL2 10; the
; function LINK 6, MOVN 1, MOVW 5, five passes of MOVW 5, ADDW @RW0+ 4,
; MOVW 5 with DWBNZ taken 7 four times and 6 once, MOVW 5, UNLINK 5,
; RETP 6: 132; MOVW 4, MOVW 2, the walk 3 x (MOVW @RW0+ 3) + CWBNE 5 +
; 5 + 4, MOVW 2 + 4; MOVW 4, DIVU by addr16 19, MOVW 4, MOVW 2, MULUW
; 12, MOVL 5; MOVW 2, MOV 2, DIV 23, MOVW 4, MUL 13, MOVW 4; MOV 2, MOV
; ADB,A 1, MOVW 2 + 2, MOVN 1, ADB 1 + ADDW 4, DTB 1 + ADDW 4, ADDW 4,
; MOVW 4: 308 cycles in 64 instructions. 0x1000 on: the sum 14, RW0
; past the 4 at 0x1106, 14 / 5 = 2 (remainder 4 at the divisor), 2 x
; 300, -100 / 7 = -14 (0xF2), -14 x -2 = 28, and 0x2222 + 0x1111 +
; 0x2222; A ends 0x00FE5555.
        .PROGRAM compiled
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
        MOVW    A,#-100
        MOV     R3,#7
        DIV     A,R3
        MOVW    100AH,A
        MUL     A,R3
        MOVW    100CH,A
; The same operand form in the banks a prefix names.
        MOV     A,#0FEH
        MOV     ADB,A
        MOVW    RW1,#8000H
        MOVW    RW2,#8000H
        MOVN    A,#0
        ADDW    A,ADB:@RW1+2
        ADDW    A,DTB:@RW2+2
        ADDW    A,@RW2+2
        MOVW    100EH,A
stop:   BRA     stop
        .SECTION FAR, CODE, LOCATE=0xFE0000
; int sum(int *p in RW0, int n in RW1), n at least 1.
sum:    LINK    #2
        MOVN    A,#0
        MOVW    @RW3-2,A
loop:   MOVW    A,@RW3-2
        ADDW    A,@RW0+
        MOVW    @RW3-2,A
        DWBNZ   RW1,loop
        MOVW    A,@RW3-2
        UNLINK
        RETP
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
