; Start-up of the load-module page's program: a stack, bank 0 for data,
; then main; done is where main returns to.
        .PROGRAM page_start
        .SECTION START, CODE, LOCATE=0xFF8000
        .IMPORT _main
        .EXPORT start, done
start:  MOVW    A,#0x0800
        MOVW    SP,A
        MOV     A,#0
        MOV     DTB,A
        CALL   _main
done:   BRA     done
        .END start
