; SUBDC with a digit above 9: AHb 0x10, ALb 0x0B and no carry give a
; difference of 5 whose low digit borrowed, so the correction is 6: the
; fast cores set C (5 is below 6), the interpretive simulator clears it
; (0x10 is not below 0x0B).
        .PROGRAM subdc
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, done
start:  MOVW    A,#0010H
        MOVW    A,#000BH
        SUBDC   A
done:   BRA     done
