; The program stops the CPU through the standby byte at 0xA1 (0x98: bit 7
; stop, bit 4 kept 1); interrupt 11 (vector 0xFFFFD0, ICR 0 at level 3)
; wakes it, and its handler asks for a reset by writing bit 4 as 0. The
; run goes on at the reset vector's address (0xFFFFDC).
; MOV A,#imm8 costs 2, MOV io,A 3, BRA 4, MOVN 1.
        .PROGRAM standby
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, wait, handler, boot, halt
start:  MOV     A,#0x98         ; FF0000
        MOV     I:0xA1,A        ; FF0002
wait:   BRA     wait            ; FF0004
handler:
        MOV     A,#0x08         ; FF0006
        MOV     I:0xA1,A        ; FF0008
        BRA     handler         ; FF000A, never reached
boot:   MOVN    A,#5            ; FF000C
halt:   BRA     halt            ; FF000D
        .SECTION VECT11, CONST, LOCATE=0xFFFFD0
        .DATA.L handler
        .SECTION VRESET, CONST, LOCATE=0xFFFFDC
        .DATA.L boot
        .END start
