; Near and far subroutines, started through the reset vector: the
; program the emulator and the simulator must leave alike.
;
; Cycles: MOVW RW0 2, MOVW RW1 2, MOVW A 2, PUSHW 4, MOVW A 2, PUSHW 4,
; CALL 6: 22; LINK 6, MOVW A,@RW3+4 5, MOVW @RW3-2,A 5, MOVW A,@RW3+6 5,
; ADDW 2, MOVW @RW3-2,A 5, UNLINK 5, RET 4: 37; ADDSP 3, MOVW addr16,A 3,
; CALLP 10: 16; PUSHW (RW0,RW1) 29 + 2 - 3 x 0 = 31, MOVW RW0 2, MOVW A
; 2 + 2, MULU A 7 (AH 0x12), MOVW RW1 2, POPW (RW0,RW1) 7 + 3 x 2 + 2 x 1
; = 15, RETP 6: 67; MOVW addr16,A 3: 145 cycles in 27 instructions up to
; done. No byte has wait cycles.
        .PROGRAM calls
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, add2, done
start:  MOVW    RW0,#0AAAAH
        MOVW    RW1,#0BBBBH
        MOVW    A,#0102H
        PUSHW   A
        MOVW    A,#0304H
        PUSHW   A
        CALL    add2
        ADDSP   #4
        MOVW    1000H,A
        CALLP   square
        MOVW    1002H,A
done:   BRA     done
; int add2(int x, int y) on the stack; the sum in AL.
add2:   LINK    #2
        MOVW    A,@RW3+4
        MOVW    @RW3-2,A
        MOVW    A,@RW3+6
        ADDW    A
        MOVW    @RW3-2,A
        UNLINK
        RET
        .SECTION FAR, CODE, LOCATE=0xFE0000
square: PUSHW   (RW0,RW1)
        MOVW    RW0,#0012H
        MOVW    A,RW0
        MOVW    A,RW0
        MULU    A
        MOVW    RW1,A
        POPW    (RW0,RW1)
        RETP
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
