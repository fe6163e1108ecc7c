; A push whose second byte lands on 0x0000AF, which the map leaves out:
; the fast cores fault on it, the interpretive simulator's I/O area takes
; it. The word read of I:0AEH after it reads 0x0000AF on both (the fast
; cores' I/O word read tests only its first byte), so it agrees only when
; what the push left there was put back. Run with SSP = 0x00B0 and
; PCB:PC = 0xFF0000.
        .PROGRAM io_push
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, done
start:  MOVW    A,#1234H
        PUSHW   A
        MOVW    A,I:0AEH
done:   BRA     done
