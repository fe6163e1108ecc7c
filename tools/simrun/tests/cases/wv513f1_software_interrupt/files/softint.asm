; The first core's INT #20 to a handler that gives back every register
; it changes (wv513f3_software_interrupt), on the second and third cores
; from their reset vector: the same registers, stack and memory, in these
; cores' cycles. INT #20 reads its vector at 0xFFFFFC - 4 x 20 =
; 0xFFFFAC on every core.
;
; Cycles: INT 20; PUSHW (RW0,RW7) 29 + 2 - 3 x 0 = 31, MOVW 2 + 2, MOV
; ILM 2, MOVL 3, MOVW A 2, MOVW addr16,A 3, POPW (RW0,RW7) 7 + 3 x 2 +
; 2 x 7 = 27, RETI 17: 89, 109 in 10 instructions; no byte has wait
; cycles.
        .PROGRAM softint
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, after, handler
start:  INT     #20
after:  BRA     after
handler:
        PUSHW   (RW0,RW7)
        MOVW    RW0,#0
        MOVW    RW7,#0
        MOV     ILM,#0
        MOVL    A,#0
        MOVW    A,#1
        MOVW    1000H,A
        POPW    (RW0,RW7)
        RETI
        .SECTION VECT20, CONST, LOCATE=0xFFFFAC
        .DATA.L handler
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
