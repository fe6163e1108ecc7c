; A counting loop: A counts up to 5, the count goes to 0x1000.
; On core kind 70: MOVN 1, ADDW 5 x 2, CWBNE 4 taken x 5 and 1 not
; taken x 4, MOVW 4: 39 cycles in 12 instructions; 0x1000 holds 5.
        .PROGRAM count
        .SECTION CODE, CODE, LOCATE=0xFF0000
start:  MOVN    A,#0
loop:   ADDW    A,#1
        CWBNE   A,#5,loop
        MOVW    0x1000,A
stop:   BRA     stop
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
