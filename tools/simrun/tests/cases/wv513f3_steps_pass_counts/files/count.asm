; The counting loop: A counts to 10. MOVW A,#imm16 takes 1 cycle, each
; pass ADDW A,#imm16 1 and CWBNE 5 (taken or not): done is reached after
; 21 instructions in 1 + 10 x (1 + 5) = 61 cycles.
        .PROGRAM count
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, loop, done
start:  MOVW    A,#0            ; FF0000
loop:   ADDW    A,#1            ; FF0003
        CWBNE   A,#10,loop      ; FF0006
done:   BRA     done            ; FF000A
        .END start
