; PUSHW PS with SSP = 0x0186 and RP = 0 pushes PS over RW2 (0x000184):
; RW2 shows PS bit 7, which the interpretive simulator reads as 1.
        .PROGRAM pushw_ps
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, done
start:  PUSHW   PS
done:   BRA     done
