; A MOVSI of ten bytes that a request of the port simulation interrupts
; after its first element: the handler is entered with RW0 9, AH and AL
; one element on and the MOVSI's own address in the frame, and after its
; RETI the MOVSI runs again and moves the other nine.
; On core kind 70: MOV ILM 2, MOVW 2, MOVL 3, OR CCR 3 report 10 cycles
; to the port simulation; the first element's window reports its 8 and
; the first element's 3 more, 21, and the request due at 21 is entered
; there: MOVSI 4 + 8 + entry 24, 46 cycles in 5 steps. Then RETI 15 and
; MOVSI 4 + 9 x 8: 91 cycles in 2 steps.
        .PROGRAM movsint
        .SECTION CODE, CODE, LOCATE=0xFF0000
start:  MOV     ILM,#7
        MOVW    RW0,#10
        MOVL    A,#14001300H
        OR      CCR,#40H
        MOVSI   DTB,DTB
stop:   BRA     stop
handler:
        RETI
        .SECTION SOURCE, DATA, LOCATE=0x1300
        .DATA.B 0A0H, 0A1H, 0A2H, 0A3H, 0A4H, 0A5H, 0A6H, 0A7H, 0A8H, 0A9H
        .SECTION VECT11, CONST, LOCATE=0xFFFFD0
        .DATA.L handler
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
