; The C example's stack: 128 bytes of the chip's RAM. The start-up code
; sets SP to the end of the STACK section as linked; this module defines
; ___stack, so the library's default stack (512 bytes) is not linked.

        .PROGRAM stack
        .SECTION STACK, STACK, ALIGN=2
        .GLOBAL ___stack
___stack:
        .RES.B  128
        .END
