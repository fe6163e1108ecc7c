; Register lists and the accumulator through the stack.
; On core kind 70: MOVW 2 + 2, PUSHW 29 - 0 x 3 + 2, MOVW 2 + 2, POPW
; 7 + 7 x 2 + 2 x 3, MOVW 2, PUSHW 4, POPW 3: 75 cycles in 9 instructions.
        .PROGRAM pushpop
        .SECTION CODE, CODE, LOCATE=0xFF0000
start:  MOVW    RW0,#0x1111
        MOVW    RW7,#0x7777
        PUSHW   (RW0,RW7)
        MOVW    RW0,#0
        MOVW    RW7,#0
        POPW    (RW0,RW7)
        MOVW    A,#0xABCD
        PUSHW   A
        POPW    AH
stop:   BRA     stop
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
