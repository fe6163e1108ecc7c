// The listing controls of .LIST.
#define TWO 2
        .SECTION CODE1, CODE
        NOP
        .LIST OFF
        NOP
        MOV A,#300      // an error while the listing is off
        .LIST ON
#if TWO == 3
        NOP
#endif
        .LIST NOCOND, NODEF
#if TWO == 3
        NOP
#else
        NOP
#endif
#define THREE 3
        .LIST COND, DEF, NOINC
#include "t.inc"
        .LIST INC, NOCALL
#macro TWICE
        NOP
        NOP
#endm
        TWICE
        .LIST CALL
        TWICE
        .END
