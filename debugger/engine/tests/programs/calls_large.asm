; Start-up of the call-chain program, large model: a stack, bank 0 for data,
; then main; done is where main returns to.
        .PROGRAM start
        .SECTION START, CODE, LOCATE=0xFF8000
        .IMPORT _main
        .EXPORT start, done
start:  MOVW    A,#0x0800
        MOVW    SP,A
        MOV     A,#0
        MOV     DTB,A
        CALLP   _main
done:   BRA     done
        .END start
