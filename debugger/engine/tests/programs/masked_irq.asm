; External interrupt 0 is interrupt 11, whose vector the table base
; 0xFFFC puts at 0xFFFFD0. The request falls due while the NOPs run.
        .PROGRAM masked_irq
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, stop, handler
start:  NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
stop:   BRA     stop
handler:
        BRA     handler
        .SECTION VECT11, CONST, LOCATE=0xFFFFD0
        .DATA.L handler
        .END start
