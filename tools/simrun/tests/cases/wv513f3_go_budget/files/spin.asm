; BRA to itself takes 2 cycles: a go of 100000 instructions takes 200000.
        .PROGRAM spin
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start
start:  BRA     start
        .END start
