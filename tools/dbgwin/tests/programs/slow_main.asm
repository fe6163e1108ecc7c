; The main the slow start-up calls, with its lines.
        .PROGRAM slow_main
        .SECTION CODE, CODE, LOCATE=0xFF9000
        .EXPORT _main
_main:  MOVW    A,#1
        RET
        .END
