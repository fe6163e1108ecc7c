; A program longer than two pages, for the source listing: a loop of
; increments, one a line.
        .PROGRAM list_road
        .SECTION CODE, CODE, LOCATE=0xFF8000
        .GLOBAL start
start:  MOVW    A,#0
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        INCW    A
        BRA     start
        .SECTION TAB, CONST, LOCATE=0x000200
tab:    .DATA.B 0x41,0x42,0x43,0x44,0x45,0x46,0x47,0x48
        .DATA.B 0x49,0x4A,0x4B,0x4C,0x4D,0x4E,0x4F,0x50
        .END start
