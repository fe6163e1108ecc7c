; DEC @RW3+ with RW3 pointing at its own low byte (RP = 0: 0x000186):
; the fast cores advance RW3 when they read and store the decremented
; byte over its new value (RW3 0x0185), the interpretive simulator stores
; it first and then advances the old value (RW3 0x0187).
        .PROGRAM own_pointer
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, done
start:  MOVW    RW3,#0186H
        DEC     @RW3+
done:   BRA     done
