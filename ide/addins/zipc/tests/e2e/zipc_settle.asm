; The ZIPC link's session program: a routine of its own in assembler.

        .PROGRAM settle
        .SECTION CODE, CODE, ALIGN=2
        .GLOBAL _settle
_settle:
        RET
        .SECTION STACK, STACK, ALIGN=2
        .GLOBAL ___stack
___stack:
        .RES.B  128
        .END
