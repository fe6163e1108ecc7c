// Structured statements inside a macro: collapsed under EXPOBJ, then
// listed line by line under EXP from the same expansion files.
#macro TST v
        .if (A == v)
          NOP
        .endif
        MOV A,v
#endm
        .SECTION CODE1, CODE
        TST #1
        .LIST EXP
        TST #2
        .END
