; A software interrupt whose handler stores a word and returns with RETI.
; On core kind 70: MOVW 2, INT 20, MOVW 2, MOVW 4, RETI 15, MOVW 4: 47
; cycles in 6 instructions; RETI brings A back from the frame at 0x7F4.
        .PROGRAM intreti
        .SECTION CODE, CODE, LOCATE=0xFF0000
start:  MOVW    A,#0x1234
        INT     #20
        MOVW    0x1006,A
stop:   BRA     stop
handler:
        MOVW    A,#0x55AA
        MOVW    0x1004,A
        RETI
        .SECTION VECT20, CONST, LOCATE=0xFFFFAC
        .DATA.L handler
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
