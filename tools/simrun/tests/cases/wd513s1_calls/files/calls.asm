; Near, far and vector calls and their returns.
; On core kind 70: MOVW 2, CALL 6, ADDW 2, RET 4, CALLP 10, ADDW 2,
; RETP 6, CALLV 7, ADDW 2, RET 4, MOVW 4: 49 cycles in 11 instructions;
; A ends 0x1111, and 0x7FC-0x7FF keep the last two return offsets.
        .PROGRAM calls
        .SECTION CODE, CODE, LOCATE=0xFF0000
start:  MOVW    A,#0x0010
        CALL    near
        CALLP   far
        CALLV   #1
        MOVW    0x1002,A
stop:   BRA     stop
near:   ADDW    A,#0x0001
        RET
vect1:  ADDW    A,#0x1000
        RET
        .SECTION FAR, CODE, LOCATE=0xFE0000
far:    ADDW    A,#0x0100
        RETP
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .SECTION CALLV1, CONST, LOCATE=0xFFFFFC
        .DATA.H vect1
        .END start
