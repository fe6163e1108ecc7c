; A counter raised by a routine of another module, then a spin.
        .PROGRAM main
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .GLOBAL start, count
        .IMPORT bump
start:  MOVW    A,#5
        MOVW    count,A

        CALL    bump
loop:   NOP
        BRA     loop
        .SECTION DATA, DATA, LOCATE=0x1000
count:  .RES.W  1
flag    .EQU    0x1002:3
LIMIT   .EQU    10
        .END start
