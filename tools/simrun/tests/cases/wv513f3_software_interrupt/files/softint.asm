; INT #20 to a handler that gives back every register it changes: RW0
; and RW7 through PUSHW and POPW on the system stack, A, ILM and the
; flags through RETI, which also returns to the user stack that was
; current before the INT. The handler leaves 1 at 0x1000 in DTB's bank.
; INT #20 reads its vector at 0xFFFFFC - 4 x 20 = 0xFFFFAC, whatever
; the table base.
;
; Cycles: INT 12; PUSHW of two 2, MOVW 1 + 1, MOV ILM 1, MOVL 2, MOVW
; 1 + 1, POPW of two 2, RETI 6 (RP unchanged): 29 in 10 instructions.
; Below SSP 0x800: the handler's RW0 and RW7 at 0x7F0 and 0x7F2, then the
; frame PS, the return offset 0x0002, DTB:PCB 0x00FF, DPR:ADB, AL, AH. At
; the handler: PS 0xA02A (S set, I clear, ILM 5 kept), SP 0x7F4.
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
        .END start
