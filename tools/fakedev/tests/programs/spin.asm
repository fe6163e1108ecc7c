; A program that never stops by itself: only an abort ends its run.
        .PROGRAM spin
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT spin
spin:   BRA     spin
        .END spin
