; External interrupt 0 is interrupt 11, whose vector the table base
; 0xFFFC puts at 0xFFFFD0. BRA takes 2 cycles.
        .PROGRAM irq
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, handler
start:  BRA     start           ; FF0000
handler:
        BRA     handler         ; FF0002
        .SECTION VECT11, CONST, LOCATE=0xFFFFD0
        .DATA.L handler
        .END start
