; void _exit(int status): the end of a program. Interrupts go off and the
; program stays here, with the status in A for a debugger to see. (The
; run harness ccrun links an _exit of its own, which keeps the status
; where it reads it.)

        .PROGRAM exit

#IF __FAR_CODE
        .SECTION CODE_exit, CODE, ALIGN=1
#ELSE
        .SECTION CODE, CODE, ALIGN=1
#ENDIF
        .GLOBAL __exit
__exit:
        LINK    #0
#IF __FAR_CODE
        MOVW    A, @RW3+6
#ELSE
        MOVW    A, @RW3+4
#ENDIF
        AND     CCR, #H'BF
halted:
        BRA     halted
        .END
