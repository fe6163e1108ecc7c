// The same forms 200 bytes past their target: each becomes the long
// sequence (a load of A where the first operand is not A, the compare, a
// skip over the jump, the jump).
 .SECTION C, CODE, LOCATE=0x1000
TOP:
 .SKIP 200
X:
 CBNE16 A, #7, TOP
 CBNE16 R3, #7, TOP
 CBNE16 0x1234, #7, TOP
 CBNE16 @RW2, #7, TOP
 CBNE16 @RW2+4, #7, TOP
 CBNE16 @RW2+0x300, #7, TOP
 CWBNE16 A, #0x1234, TOP
 CWBNE16 RW3, #0x1234, TOP
 CWBNE16 0x1234, #0x1234, TOP
 CWBNE16 @RW2, #0x1234, TOP
 CWBNE16 @RW2+4, #0x1234, TOP
 CWBNE16 @RW2+0x300, #0x1234, TOP
 DBNZ16 R2, TOP
 DBNZ16 @RW1+4, TOP
 DWBNZ16 @RW1+0x300, TOP
 BBC16 I:0x20:3, TOP
 BBS16 0x1234:5, TOP
 SBBS16 0x1234:5, TOP
 .END
