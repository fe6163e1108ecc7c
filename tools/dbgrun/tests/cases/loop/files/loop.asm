; A counter in memory raised once a pass of the loop at head.
        .PROGRAM loop
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .GLOBAL start, head
start:  MOVW    A,#0            ; FF0000
        MOVW    0x1000,A        ; FF0003
head:   MOVW    A,0x1000        ; FF0006
        INCW    A               ; FF0009
        MOVW    0x1000,A        ; FF000C
        BRA     head            ; FF000F
        .END start
