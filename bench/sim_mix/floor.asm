; The interpretive simulator's floor: what a step costs through the
; exports when its instruction does nothing. Sixty-three NOPs and a
; branch back, so that nearly every step is a NOP; sim_mix_bench.sh
; gives its rate beside the mix's, the most the mix could reach with
; handlers that cost nothing.
        .PROGRAM floor
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start
start:
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        NOP
        BRA     start
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
