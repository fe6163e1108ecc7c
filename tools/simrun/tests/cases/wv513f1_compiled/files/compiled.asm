; The first core's compiled-style code (wv513f3_compiled) on the second
; core, started through its reset vector: the same registers and memory,
; in the second core's cycles, with the addressing-mode extras (@RWi 2,
; @RWi+ 4, disp8 2, addr16 1) after the operand maps' memory counts.
;
; Cycles: MOVL A,#sum 3, MOVL RL2,A 4, MOVW 2 + 2, CALLP @RL2 10: 21; the
; frame: MOVW A,SP 1, SUBW 2, MOVW SP,A 1, MOVW RW7,A 2, MOVW @RW7+0,RW3
; 4 + 2, MOVW RW3,A 2, SUBW 2, MOVW SP,A 1, MOVN 1, MOVW @RW3-2,A 5: 23;
; five passes of MOVW A,@RW0+ 3 + 4 and ADDW @RW3-2,A 5 + 2, DWBNZ 7
; taken four times and 6 at the end: 104; MOVW A,@RW3-2 5, MOVW RW6,A 2,
; MOVW A,RW3 2, ADDW 2, MOVW SP,A 1, MOVL A,@RW3+2 5 + 2, MOVW RW3,@RW3
; 5 + 2, MOVL RL0,A 4, MOVW A,RW6 2, JMPP @RL0 5: 37; the caller: MOVW
; addr16,A 3, MOVW 2, the walk 3 x MOVW A,@RW0+ 7 with CWBNE 5, 5 and 4
; (the third equal): 35, MOVW A,RW0 2, MOVW addr16,A 3, MOVW A,addr16 4,
; DIVU by addr16 1 + 19 (14 / 5), MOVW 3, MOVW RW2 2, MULUW by RW2 12,
; MOVL addr16,A 5 + 1, MULU by addr16 1 + 9 (the remainder 4 there), MOVW
; 3, MOVW A 2, MOV R3 2, DIV by R3 23, MOVW 3, MUL by R3 13 (28: bit 15
; clear), MOVW 3: 151; MOVW 2 + 2, MOVN 1, ADB 1 + ADDW A,@RW1+2 4 + 2,
; DTB 1 + ADDW 6, ADDW 6, MOVW addr16,A 3: 28. 364 cycles in 71
; instructions up to stop; no byte has wait cycles.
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
