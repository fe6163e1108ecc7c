; A program that never ends.
        .PROGRAM spin
        .SECTION CODE, CODE, LOCATE=0xFF0000
start:  BRA     start
        .END start
