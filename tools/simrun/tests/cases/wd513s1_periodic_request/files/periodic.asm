; A periodic request of the port simulation: its handler counts its
; entries at 0x1000 and returns with RETI; the main program waits for
; the first.
; With a request due every 200 cycles, on core kind 70: MOV ILM 2, OR CCR
; 3, then MOV 4 and BZ 4 until 201 cycles have passed after the 49th;
; entry 24, handler 4 + 2 + 4 + RETI 15, BZ 4, MOV 4, BZ 3: 261 cycles
; in 58 steps, one entry.
        .PROGRAM periodic
        .SECTION CODE, CODE, LOCATE=0xFF0000
start:  MOV     ILM,#7
        OR      CCR,#0x40
wait:   MOV     A,0x1000
        BZ      wait
stop:   BRA     stop
handler:
        MOV     A,0x1000
        ADD     A,#1
        MOV     0x1000,A
        RETI
        .SECTION VECT11, CONST, LOCATE=0xFFFFD0
        .DATA.L handler
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
