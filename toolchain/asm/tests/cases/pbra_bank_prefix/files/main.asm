// A bank prefix stands before the short form and before the first
// instruction of the long form; the displacement counts it.
 .SECTION C, CODE, LOCATE=0x1000
TOP:
 BBC16 ADB:0x1234:3, TOP
 CBNE16 ADB:@RW0+4, #7, TOP
 DBNZ16 ADB:0x1234, TOP
 .SKIP 200
 BBC16 ADB:0x1234:3, TOP
 CBNE16 ADB:@RW0+4, #7, TOP
 DBNZ16 ADB:0x1234, TOP
 .END
