; The benchmark's program: 40000 passes of a two-instruction loop, more
; than the trace and the performance buffer hold.
        .PROGRAM loop
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, loop, again, stop
start:  MOVW    A,#0
loop:   ADDW    A,#1
again:  CWBNE   A,#40000,loop
stop:   BRA     stop
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
