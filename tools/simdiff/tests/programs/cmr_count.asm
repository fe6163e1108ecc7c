; CMR ; MOVSI with RP = 1: RW0 of the bank RP selects (0x000190) holds 2,
; RW0 of the common bank (0x000180) 4; the first core moves 2 bytes, the
; second core and the interpretive simulator 4.
        .PROGRAM cmr_count
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, done
start:  MOVW    RW0,#2
        MOVW    A,#4
        MOVW    0180H,A
        MOVW    A,#0600H
        MOVW    A,#0500H
        CMR
        MOVSI   DTB,DTB
done:   BRA     done
