; Counts the sample peripheral's interrupts (11, level 3) in RAM at 0x200
; and copies its counter word to its port until the counter reads 20,
; then stops at done. The RAM, the stack and the peripheral's words lie
; in the internal block a debug session opens with; only the interrupt
; control register at 0xB0 needs a map of its own.
        .PROGRAM periph_count
        .SECTION CODE, CODE, LOCATE=0xFF8000
        .EXPORT start, wait, done, handler
start:  OR      CCR,#20H
        MOVW    A,#380H
        MOVW    SP,A
        MOVN    A,#0
        MOVW    200H,A
        MOV     A,#3
        MOV     0B0H,A
        MOV     ILM,#7
        OR      CCR,#40H
wait:   MOVW    A,300H
        MOVW    302H,A
        CWBNE   A,#20,wait
done:   BRA     done
handler:
        MOVW    A,200H
        ADDW    A,#1
        MOVW    200H,A
        RETI
        .SECTION VECT11, CONST, LOCATE=0xFFFFD0
        .DATA.L handler
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
