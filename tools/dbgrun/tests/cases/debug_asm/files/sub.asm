; The routine the first module calls.
        .PROGRAM sub
        .SECTION CODE2, CODE, LOCATE=0xFF0100
        .GLOBAL bump
        .IMPORT count
bump:   MOVW    A,count
        INCW    A
        MOVW    count,A
        RET
        .END
