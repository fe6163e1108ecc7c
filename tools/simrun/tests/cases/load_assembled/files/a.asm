; A program with absolute sections only: code in bank 0xFF, a table in
; bank 0.
        .PROGRAM absprog
        .SECTION CODE, CODE, LOCATE=0xFF0010
        .GLOBAL start, tab
start:
        MOVW    A,#0x1234
        RETP
        .SECTION DATA, CONST, LOCATE=0x002000
tab:
        .DATA.W 0x1122, 0x3344
        .END start
