; ARGS: # -cpu KQ51339 -l -lsline ON main.asm
; EXIT: 0
// The same forms 200 bytes past their target: each becomes the long
// sequence (a load of A where the first operand is not A, the compare, a
// skip over the jump, the jump).
 .SECTION C, CODE, LOCATE=0x1000
TOP:
 .SKIP 200
X:
 CBNE16 A, #7, TOP          ; => 33 07 F0 03 62 00 10
 CBNE16 R3, #7, TOP         ; => 83 33 07 F0 03 62 00 10
 CBNE16 0x1234, #7, TOP     ; => 52 34 12 33 07 F0 03 62 00 10
 CBNE16 @RW2, #7, TOP       ; => 72 8A 33 07 F0 03 62 00 10
 CBNE16 @RW2+4, #7, TOP     ; => 72 92 04 33 07 F0 03 62 00 10
 CBNE16 @RW2+0x300, #7, TOP ; => 72 9A 00 03 33 07 F0 03 62 00 10
 CWBNE16 A, #0x1234, TOP    ; => 3B 34 12 F0 03 62 00 10
 CWBNE16 RW3, #0x1234, TOP  ; => 8B 3B 34 12 F0 03 62 00 10
 CWBNE16 0x1234, #0x1234, TOP ; => 5A 34 12 3B 34 12 F0 03 62 00 10
 CWBNE16 @RW2, #0x1234, TOP ; => 73 8A 3B 34 12 F0 03 62 00 10
 CWBNE16 @RW2+4, #0x1234, TOP ; => BA 04 3B 34 12 F0 03 62 00 10
 CWBNE16 @RW2+0x300, #0x1234, TOP ; => 73 9A 00 03 3B 34 12 F0 03 62 00 10
 DBNZ16 R2, TOP             ; => 72 62 F0 03 62 00 10
 DBNZ16 @RW1+4, TOP         ; => 72 71 04 F0 03 62 00 10
 DWBNZ16 @RW1+0x300, TOP    ; => 73 79 00 03 F0 03 62 00 10
 BBC16 I:0x20:3, TOP        ; => 6C A3 20 03 62 00 10
 BBS16 0x1234:5, TOP        ; => 6C 9D 34 12 03 62 00 10
 SBBS16 0x1234:5, TOP       ; => 6C FD 34 12 02 60 03 62 00 10
 .END
