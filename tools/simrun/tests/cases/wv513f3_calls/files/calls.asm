; Near and far subroutines on the first core. The caller passes two words
; to a near subroutine with PUSHW; it opens a LINK frame, keeps their sum
; in its local at @RW3-2 and leaves it in AL; UNLINK, RET, and the caller
; drops the words with ADDSP. A far subroutine saves RW0 and RW1 with
; PUSHW, squares 0x12 with MULU in them and gives both back with POPW
; before RETP.
;
; Cycles: MOVW 1 + 1 + 1, PUSHW 1, MOVW 1, PUSHW 1, CALL 3: 9; LINK 2,
; MOVW 1 + 1 + 1, ADDW 1, MOVW 1, UNLINK 1, RET 4: 12; ADDSP 1, MOVW 1,
; CALLP 4: 6; PUSHW of two 2, MOVW 1 + 1 + 1, MULU 2, MOVW 1, POPW of two
; 2, RETP 5: 15; MOVW 1: 43 cycles in 27 instructions up to done.
;
; The stack below 0x800 at done: the local 0x0406 at 0x7F6; the far
; subroutine's RW0 and RW1 at 0x7F8 (over the caller's RW3 that LINK
; kept there) and 0x7FA (over CALL's return offset 0x0011); CALLP's return
; offset 0x001A and its bank 0x00FF. A ends 0x00120144 (AH the last
; MOVW's old AL), RW3 0x1234 again, RW0 and RW1 as they were.
        .PROGRAM calls
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, add2, done
start:  MOVW    RW0,#0AAAAH
        MOVW    RW1,#0BBBBH
        MOVW    A,#0102H
        PUSHW   A
        MOVW    A,#0304H
        PUSHW   A
        CALL    add2
        ADDSP   #4
        MOVW    1000H,A
        CALLP   square
        MOVW    1002H,A
done:   BRA     done
; int add2(int x, int y) on the stack; the sum in AL.
add2:   LINK    #2
        MOVW    A,@RW3+4
        MOVW    @RW3-2,A
        MOVW    A,@RW3+6
        ADDW    A
        MOVW    @RW3-2,A
        UNLINK
        RET
        .SECTION FAR, CODE, LOCATE=0xFE0000
square: PUSHW   (RW0,RW1)
        MOVW    RW0,#0012H
        MOVW    A,RW0
        MOVW    A,RW0
        MULU    A
        MOVW    RW1,A
        POPW    (RW0,RW1)
        RETP
        .END start
