; A loop with interrupts enabled at the lowest mask, and a handler for
; vector 20 that writes a mark and stops at a breakable instruction.
        .PROGRAM timed_mark
        .SECTION CODE, CODE, LOCATE=0xFF8000
        .GLOBAL start, spin, handler, caught, mark
start:  MOVW    A,#0
        MOV     ILM,#7
        OR      CCR,#0x40
spin:   INCW    A
        BRA     spin
handler:
        MOV     A,#0x5A
        MOV     mark,A
caught: BRA     caught
        .SECTION DATA, DATA, LOCATE=0x000300
mark:   .DATA.B 0
        .END start
