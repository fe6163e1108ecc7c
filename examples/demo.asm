; A small program for the Z4QN-16 family: sums a table of words.
        .PROGRAM demo
        .SECTION CODE,CODE
start:
        MOVW    A,#0
        MOVW    RW1,#table
        MOV     R0,#4
loop:
        ADDW    A,@RW1+
        DBNZ    R0,loop
        RETP
        .SECTION CONST,CONST
table:
        .DATA.W 1,2,3,4
        .END
