; MUL A, assembled for a chip that has it, on the third core, which
; lacks it: the undefined-instruction trap pushes A, DPR:ADB, DTB:PCB,
; the address of the MUL itself and PS below SSP 0x800, clears I and
; goes on at the handler of the vector at 0xFFFFD4, with A unchanged.
;
; Cycles: MOVW A,#imm16 2 twice, the trap none of its own (its stack
; writes and vector reads have no waits), MOVW addr16,A 3: 7 cycles in 4
; instructions up to trapped.
        .PROGRAM multrap
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, done, handler, trapped
start:  MOVW    A,#00FEH
        MOVW    A,#0003H
        MUL     A
done:   BRA     done
handler:
        MOVW    1000H,A
trapped:
        BRA     trapped
; The undefined-instruction trap's vector, INT9's and the reset vector.
        .SECTION VECT, CONST, LOCATE=0xFFFFD4
        .DATA.L handler
        .DATA.L 0
        .DATA.L start
        .END start
