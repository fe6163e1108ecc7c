; A counter raised by a routine, three times round a loop.
        .PROGRAM count
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .GLOBAL start, again, bump
start:  MOVW    A,#0
        MOVW    0x1000,A
again:  CALL    bump
        BRA     again
bump:   MOVW    A,0x1000
        INCW    A
        MOVW    0x1000,A
        RET
        .END start
