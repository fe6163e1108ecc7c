; The real-time memory window's run: a loop that counts a word up and
; writes it into both monitored areas, at F000 and F004 and at F100.
        .PROGRAM counting
        .SECTION CODE, CODE, LOCATE=0xFF8000
        .GLOBAL start, loop
start:  MOVW    A,#0
loop:   INCW    A
        MOVW    0xF000,A
        MOVW    0xF004,A
        MOVW    0xF100,A
        BRA     loop
        .END start
