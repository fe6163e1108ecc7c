; The default stack: 512 bytes of the STACK section. The start-up code
; refers to ___stack, so this member is linked only when no module of the
; program defines ___stack; a module that does (at the start of a STACK
; section of its own) gives the stack its own size.

        .PROGRAM stack

        .SECTION STACK, STACK, ALIGN=2
        .GLOBAL ___stack
___stack:
        .RES.B  512
        .END
