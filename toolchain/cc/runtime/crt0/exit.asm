; void _exit(int status): the end of the program. The status is kept in
; ___exit_status and the program stays at ___exit_halt, where the run
; harness stops it with a code break; without one it loops there.

        .PROGRAM exit
        .GLOBAL ___exit_status

#IF __FAR_CODE
        .SECTION CODE_exit, CODE, ALIGN=1
#ELSE
        .SECTION CODE, CODE, ALIGN=1
#ENDIF
        .GLOBAL __exit, ___exit_halt
__exit:
        LINK    #0
#IF __FAR_CODE
        MOVW    A, @RW3+6
#ELSE
        MOVW    A, @RW3+4
#ENDIF
        MOVW    ___exit_status, A
        AND     CCR, #H'BF
___exit_halt:
        BRA     ___exit_halt
        .END
