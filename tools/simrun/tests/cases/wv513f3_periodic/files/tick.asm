; A periodic interrupt counted by a handler that returns with RETI. The
; program clears the counter at 0x1000, sets ILM 7 and I, and waits until
; the counter reaches 3. External interrupt 0 is interrupt 11 (vector at
; 0xFFFFD0 under the table base 0xFFFC), at level 3, every 100 cycles;
; its entry takes no cycles of its own.
;
; Cycles: MOVN 1, MOVW 1, MOV ILM 1, OR CCR 1: 4; a pass of the wait
; loop MOVW 1 + CWBNE 5 (taken or not); the handler MOVW 1, ADDW 1, MOVW
; 1, RETI 6 (RP unchanged): 9. The first request comes due with the
; CWBNE that ends the 16th pass at 100 and is taken there: the frame
; returns to wait (0x0008) with PS 0xE069 (ILM 7, I, S, and N and C of
; comparing 0 with 3) and A 0; the handler runs at ILM 3. RETI
; ends at 109; the second request is taken after the MOVW that ends at
; 200 (the counter 1 in AL), returning to the CWBNE at 0x000B; the third
; after the CWBNE that ends at 304. Its RETI ends at 313, and the
; counter 3 is read and compared by 319 at done: 112 instructions, Z
; set, A 0x00020003 (AH the 2 the last RETI gave back).
        .PROGRAM tick
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, wait, done, handler
start:  MOVN    A,#0
        MOVW    1000H,A
        MOV     ILM,#7
        OR      CCR,#40H
wait:   MOVW    A,1000H
        CWBNE   A,#3,wait
done:   BRA     done
handler:
        MOVW    A,1000H
        ADDW    A,#1
        MOVW    1000H,A
        RETI
        .SECTION VECT11, CONST, LOCATE=0xFFFFD0
        .DATA.L handler
        .END start
