; Leaves its result in the byte at 000200 and stops at done, where the
; host sets its break.
        .PROGRAM result
        .SECTION CODE, CODE, LOCATE=0xFF8000
        .GLOBAL start, done, value
start:  MOV     A,#0x5A
        MOV     value,A
done:   BRA     done
        .SECTION VALUE, DATA, LOCATE=0x000200
value:  .DATA.B 0x11,0,0,0,0,0,0,0
        .END start
