; Block moves, scans and fills under a periodic interrupt, and a bit wait
; that the handler ends. External interrupt 0 (interrupt 11, vector at
; 0xFFFFD0) at level 3 comes due every 100 cycles; the handler counts it
; at 0x1000 and sets bit 0 of I/O 0x20: MOVW 1, ADDW 1, MOVW 1, SETB 3,
; RETI 6, 12 cycles and 5 instructions; the entry takes none.
;
; The start (MOVN, MOVW, MOV ILM, OR CCR, MOVW RW0, MOVW A twice) ends at
; 7. MOVSI DTB,PCB copies the table at 0xFF0100 to 0x2000, 1 cycle an
; element (k = 1: 0 - 0xFF - 256 is negative): element 93 ends at 100 and
; the interrupt is taken after it, the handler returning to the move at
; 112; element 181 ends at 200, the handler at 212; the last 75 elements
; end at 287: 20 instructions, the counter 2.
; SCEQI PCB looks for 0xC8 from 0x0100, 2 cycles an element, from 290:
; after elements 5, 49, 93, 137 and 181 (ending at 300, 400, 500, 600,
; 700) the handler runs; elements 182-200 end at 750, and element 201
; matches: its 2 and the 2 of the end, 754, 54 instructions, the counter
; 7, AH 0x01C9, RW0 55, Z.
; FILSI DTB fills five bytes at 0x3000 with 0xA5 in three steps: 760, 58
; instructions. CLRB ends at 763; WBTS waits 4 cycles a pass: the tenth
; pass ends at 803 and the request due at 800 is taken there, the handler
; ends at 815 with the bit set, and the eleventh pass goes on at 819: 75
; instructions, the counter 8.
        .PROGRAM strings
        .SECTION CODE, CODE, LOCATE=0xFF0000
        .EXPORT start, moved, scanned, filled, done, handler
start:  MOVN    A,#0
        MOVW    1000H,A
        MOV     ILM,#7
        OR      CCR,#40H
        MOVW    RW0,#256
        MOVW    A,#2000H
        MOVW    A,#0100H
        MOVSI   DTB,PCB
moved:  MOVW    RW0,#256
        MOVW    A,#0100H
        MOVW    A,#00C8H
        SCEQI   PCB
scanned:
        MOVW    RW0,#5
        MOVW    A,#3000H
        MOVW    A,#00A5H
        FILSI   DTB
filled: CLRB    I:20H:0
wait:   WBTS    I:20H:0
done:   BRA     done
handler:
        MOVW    A,1000H
        ADDW    A,#1
        MOVW    1000H,A
        SETB    I:20H:0
        RETI
        .SECTION TABLE, CONST, LOCATE=0xFF0100
        .DATA.B 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15
        .DATA.B 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31
        .DATA.B 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47
        .DATA.B 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63
        .DATA.B 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79
        .DATA.B 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95
        .DATA.B 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111
        .DATA.B 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127
        .DATA.B 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143
        .DATA.B 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159
        .DATA.B 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175
        .DATA.B 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191
        .DATA.B 192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207
        .DATA.B 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223
        .DATA.B 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239
        .DATA.B 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255
        .SECTION VECT11, CONST, LOCATE=0xFFFFD0
        .DATA.L handler
        .END start
