; Stores two words and stops at done.
        .PROGRAM low
        .SECTION CODE, CODE, LOCATE=0x8000
        .GLOBAL start, done
start:  MOVW    A,#0x1234
        MOVW    0x1000,A
        MOVW    A,#0x0005
        MOVW    0x1002,A
done:   BRA     done
        .END start
