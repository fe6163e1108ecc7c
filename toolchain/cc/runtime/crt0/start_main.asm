; The call of the program's main function, built once per memory model:
; a near call in the models whose code is near (S, C), a far one in the
; others (M, L). The start-up code reaches it with a far jump and it never
; returns: main's result goes to __exit.

        .PROGRAM start_main
        .GLOBAL _main, __exit

#IF __FAR_CODE
        .SECTION CODE_start_main, CODE, ALIGN=1
#ELSE
        .SECTION CODE, CODE, ALIGN=1
#ENDIF
        .GLOBAL ___start_main
___start_main:
#IF __FAR_CODE
        CALLP   _main
#ELSE
        CALL    _main
#ENDIF
        PUSHW   A
#IF __FAR_CODE
        CALLP   __exit
#ELSE
        CALL    __exit
#ENDIF
        .END
