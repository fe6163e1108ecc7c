; The counting loop stores A at 0x1000 on every pass. MOVW A,#imm16,
; ADDW A,#imm16, MOVW addr16,A, MOVW A,addr16 and MOV A,addr16 take 1
; cycle each, CWBNE 5 (taken or not).
        .PROGRAM breaks
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, loop, store, reader, done
start:  MOVW    A,#0            ; FF0000
loop:   ADDW    A,#1            ; FF0003
store:  MOVW    0x1000,A        ; FF0006
        CWBNE   A,#10,loop      ; FF0009
reader: MOVW    A,0x1000        ; FF000D: a word read
        MOV     A,0x1000        ; FF0010: a byte read
done:   BRA     done            ; FF0013
        .END start
