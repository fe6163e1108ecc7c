; A loop of two instructions that runs far beyond the trace-full limit.
        .PROGRAM count
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, loop, done
start:  MOVW    A,#0            ; FF0000
loop:   ADDW    A,#1            ; FF0003
        CWBNE   A,#0xFFFF,loop  ; FF0006
done:   BRA     done            ; FF000A
        .END start
