; ARGS: # -cpu KQ51339 -l -lsline ON main.asm
; EXIT: 0
// Every pseudo-branch form that reaches back to TOP: the short hardware
// form, its displacement counted from its own end.
 .SECTION C, CODE, LOCATE=0x1000
TOP:
 CBNE16 A, #7, TOP          ; => 2A 07 FD
 CBNE16 R3, #7, TOP         ; => 70 E3 07 F9
 CBNE16 0x1234, #7, TOP     ; => 70 FF 34 12 07 F3
 CBNE16 @RW2, #7, TOP       ; => 70 EA 07 EF
 CBNE16 @RW2+4, #7, TOP     ; => 70 F2 04 07 EA
 CBNE16 @RW2+0x300, #7, TOP ; => 70 FA 00 03 07 E4
 CWBNE16 A, #0x1234, TOP    ; => 3A 34 12 E0
 CWBNE16 RW3, #0x1234, TOP  ; => 70 43 34 12 DB
 CWBNE16 0x1234, #0x1234, TOP ; => 70 5F 34 12 34 12 D4
 CWBNE16 @RW2, #0x1234, TOP ; => 70 4A 34 12 CF
 CWBNE16 @RW2+4, #0x1234, TOP ; => 70 52 04 34 12 C9
 CWBNE16 @RW2+0x300, #0x1234, TOP ; => 70 5A 00 03 34 12 C2
 DBNZ16 R2, TOP             ; => 74 E2 BF
 DBNZ16 @RW1+4, TOP         ; => 74 F1 04 BB
 DWBNZ16 @RW1+0x300, TOP    ; => 76 F9 00 03 B6
 BBC16 I:0x20:3, TOP        ; => 6C 83 20 B2
 BBS16 0x1234:5, TOP        ; => 6C BD 34 12 AD
 SBBS16 0x1234:5, TOP       ; => 6C FD 34 12 A8
 .END
