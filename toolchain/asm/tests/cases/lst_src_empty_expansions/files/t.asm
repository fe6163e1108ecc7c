// Macro calls that expand to no line at all, one after the other, under
// EXPOBJ: each call's line is still listed once, in its place.
#macro SETONLY
#define X 1
#endm
        .SECTION CODE1, CODE
        SETONLY
        SETONLY
        NOP
        MOV A,#1
        .END
