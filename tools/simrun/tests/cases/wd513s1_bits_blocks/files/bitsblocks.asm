; Bit operations and block moves on core kind 70: bits set, cleared,
; read into A and branched on in the direct page and by 16-bit address,
; a test-and-set taken the second time; then a block copy with MOVSI, a
; search with SCEQI that stops at its match, and a fill with FILSWI.
; On core kind 70: SETB 7, CLRB 7, MOVB 5, BBS not taken 7, BBC taken 8,
; SBBS not taken 9 and taken 10: 53; MOVW 2, MOVL 3, MOVSI 4 + 8 x 8,
; MOVW 2, MOVL 3, SCEQI 4 + 3 x 7 + 1, MOVW RW1,RW0 3, MOVW 2, MOVL 3,
; FILSWI 6 + 3 x 6: 136; 189 cycles in 17 instructions. A ends
; 0x1506BEEF with N from the fill, RW1 5 elements left by the search.
        .PROGRAM bitsblocks
        .SECTION CODE, CODE, LOCATE=0xFF0000
start:  SETB    1201H:7
        CLRB    1200H:0
        MOVB    A,1200H:2
        BBS     1200H:0,bad
        BBC     S:10H:1,next
bad:    MOVN    A,#15
next:   SBBS    1202H:4,bad
        SBBS    1202H:4,copy
        MOVN    A,#14
; Eight bytes from 1300H to 1400H, the first of them 33H looked for,
; three words of BEEFH from 1500H on.
copy:   MOVW    RW0,#8
        MOVL    A,#14001300H
        MOVSI   DTB,DTB
        MOVW    RW0,#8
        MOVL    A,#13000033H
        SCEQI   DTB
        MOVW    RW1,RW0
        MOVW    RW0,#3
        MOVL    A,#1500BEEFH
        FILSWI  DTB
stop:   BRA     stop
        .SECTION FLAGS, DATA, LOCATE=0x1200
        .DATA.B 0A5H, 0, 0
        .SECTION SOURCE, DATA, LOCATE=0x1300
        .DATA.B 11H, 22H, 33H, 44H, 55H, 66H, 77H, 88H
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
