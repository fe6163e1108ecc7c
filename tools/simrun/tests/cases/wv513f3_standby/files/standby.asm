; The program enters low-power mode 3 through the standby control
; register at 0xA5 and waits; interrupt 11 (vector 0xFFFFD0) wakes it.
; MOV A,#imm8 and MOV io,A take 1 cycle each, BRA 2.
        .PROGRAM standby
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, wait, handler
start:  MOV     A,#3            ; FF0000
        MOV     I:0xA5,A        ; FF0002
wait:   BRA     wait            ; FF0004
handler:
        BRA     handler         ; FF0006
        .SECTION VECT11, CONST, LOCATE=0xFFFFD0
        .DATA.L handler
        .END start
