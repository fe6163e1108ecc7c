; Word writes and a byte read of a watched port, between them other
; instructions whose cycles the port simulation is told.
        .PROGRAM ports
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, done
start:  MOVW    A,#0x1234       ; FF0000
        MOVW    0x1000,A        ; FF0003
        ADDW    A,#1            ; FF0006
        MOVW    0x1000,A        ; FF0009
        MOV     A,0x1001        ; FF000C
        MOVW    0x1010,A        ; FF000F
done:   BRA     done            ; FF0012
        .END start
