// A plain source: no preprocessor work beyond comments.
        .PROGRAM plain
        .SECTION CODE1, CODE

start:
        NOP
loop:   MOV A,#1        // comment after an instruction
        MOV A,#300
        BRA loop
        .DATA.B 1, 2

/* a block
   comment */
        .ALIGN 4
tab:	NOP
count   .EQU 3
        FOO
        .SECTION DATA1, DATA
        .RES.B count
        .END
