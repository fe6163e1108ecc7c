; CALL @RW2 with SSP = 0x0186 and RP = 0 pushes its return offset over RW2
; (0x000184): the fast cores read RW2 after the push and return at once
; to done, the interpretive simulator calls target.
        .PROGRAM call_push
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, done, target
start:  MOVW    RW2,#0010H
        CALL    @RW2
done:   BRA     done
        .SECTION TARGET, CODE, LOCATE=0xFF0010
target: BRA     target
