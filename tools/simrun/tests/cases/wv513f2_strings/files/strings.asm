; The first core's block move, scan, fill and bit wait under a periodic
; interrupt (wv513f3_strings) on the second core, from its reset vector.
; The strings' registers and the memory they write come out as on the
; first core; the second core's cycles take more interrupts, and the fill
; meets one with its last element. External interrupt 0 (interrupt 11,
; vector at 0xFFFFD0, level 3 from ICR 0) comes due every 100 cycles;
; the handler counts it at 0x1000: MOVW A,addr16 4, ADDW 2, MOVW
; addr16,A 3, SETB 7, RETI 17, 33 cycles in 5 instructions.
;
; The start (MOVN 1, MOVW addr16,A 3, MOV ILM 2, OR CCR 3, MOVW 2 x 3)
; ends at 15. MOVSI DTB,PCB: each pass costs 4 + 8 an element and ends
; with the element that reaches the next multiple of 100 (the first at
; 107, after 11 elements), the handler following; the move resumes 33
; cycles later. 32 interrupts, and the 256th element ends at 3251: 200
; instructions, the counter 32.
; SCEQI PCB from 3257 (MOVW 2 x 3): 7 an element, no surcharge on
; resumption; element 201 matches, after 21 more interrupts: 3257 + 201 x
; 7 + 21 x 33 + the closing 5 = 5362, 330 instructions, the counter 53,
; AH 0x01C9, RW0 55, Z.
; FILSI DTB from 5368: 12 + 4 x 6 ends the fifth byte at 5404, and the
; request due at 5400 is taken with it: the fill stays current with RW0
; 0, and after the handler its count-0 pass costs 6 and sets no flag, so
; N and Z stay as MOVW A,#00A5H left them (the first core's fill, not
; interrupted, sets N): 5443, 340 instructions. CLRB 7 ends at 5450; WBTS
; takes 1 cycle a pass: the 50th pass ends at 5500, the request is taken
; there, the handler sets the bit by 5533, and the 51st pass goes on at
; 5534: 397 instructions, the counter 55.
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
        .SECTION VECT, CONST, LOCATE=0xFFFFDC
        .DATA.L start
        .END start
