; NCC ; SCEQI over four zero bytes for 0xFF: the first core writes the
; flags of its compares all the same, the second core and the
; interpretive simulator leave them.
        .PROGRAM ncc_scan
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, done
start:  MOVW    RW0,#4
        MOVW    A,#0500H
        MOVW    A,#00FFH
        NCC
        SCEQI   DTB
done:   BRA     done
