; A start-up without line information that takes long: 65535 rounds of
; 65535 passes before it calls main.
        .PROGRAM slow_start
        .SECTION START, CODE, LOCATE=0xFF8000
        .IMPORT _main
        .EXPORT start, done
start:  MOVW    A,#0x0800
        MOVW    SP,A
        MOVW    RW0,#0
outer:  MOVW    A,#0
inner:  INCW    A
        CMPW    A,#0xFFFF
        BNE     inner
        INCW    RW0
        MOVW    A,RW0
        CMPW    A,#0xFFFF
        BNE     outer
        CALL    _main
done:   BRA     done
        .END start
