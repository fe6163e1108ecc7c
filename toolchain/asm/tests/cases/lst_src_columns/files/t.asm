// The number columns: file number, line in the file, nest.
#macro TWO
        NOP
        NOP
#endm
        .SECTION CODE1, CODE
        NOP
#include "inc/sub.inc"
        TWO
#line 100 "renamed.asm"
        NOP
        MOV A,#300
        .END
