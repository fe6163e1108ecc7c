; The default stack: 512 bytes of the STACK section. The start-up code
; imports ___stack, so this member is linked only when no module of the
; program defines ___stack; a module that does gives the stack its own
; size (or, with -df ___stack=0 on the link, the program's own STACK
; sections alone are the stack).

        .PROGRAM stack

        .SECTION STACK, STACK, ALIGN=2
        .GLOBAL ___stack
___stack:
        .RES.B  512
        .END
