; ARGS: # -cpu KQ51339 -l -lsline ON main.asm
; EXIT: 0
// A bank prefix stands before the short form and before the first
// instruction of the long form; the displacement counts it.
 .SECTION C, CODE, LOCATE=0x1000
TOP:
 BBC16 ADB:0x1234:3, TOP    ; => 06 6C 9B 34 12 FA
 CBNE16 ADB:@RW0+4, #7, TOP ; => 06 70 F0 04 07 F4
 DBNZ16 ADB:0x1234, TOP     ; => 06 74 FF 34 12 EE
 .SKIP 200
 BBC16 ADB:0x1234:3, TOP    ; => 06 6C BB 34 12 03 62 00 10
 CBNE16 ADB:@RW0+4, #7, TOP ; => 06 72 90 04 33 07 F0 03 62 00 10
 DBNZ16 ADB:0x1234, TOP     ; => 06 72 7F 34 12 F0 03 62 00 10
 .END
