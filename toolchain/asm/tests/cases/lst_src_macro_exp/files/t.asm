// Macros, a repeat and include files.
#macro LOAD2 r1, r2
        MOV A,r1

        MOV A,r2        // the empty line above makes no statement
#endm
        .SECTION CODE1, CODE
start:  NOP
        LOAD2 #1, #2
#include "inc/outer.inc"
        NOP
#repeat 2
        NOP
#endm
        LOAD2 #6, #7, #8
        .END
