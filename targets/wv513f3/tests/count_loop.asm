; A counting loop on the first core: A counts up to 10. MOVW A,#0 takes
; 1 cycle, each pass ADDW A,#imm16 1 and CWBNE 5 (taken or not): 21
; instructions in 1 + 10 x (1 + 5) = 61 cycles, then the loop at stop.
        .PROGRAM count_loop
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, stop
start:  MOVW    A,#0
loop:   ADDW    A,#1
        CWBNE   A,#10,loop
stop:   BRA     stop
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
