; Two straight-line moves, then 2052 passes of a loop whose CWBNE is
; taken 2051 times: after the first steps, one branch more than the trace ring holds.
        .PROGRAM trace
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, loop, back, done
start:  MOVW    A,#0            ; FF0000
        MOVW    0x1002,A        ; FF0003
loop:   ADDW    A,#1            ; FF0006
back:   CWBNE   A,#0x804,loop   ; FF0009
done:   BRA     done            ; FF000D
        .END start
