// BRA16 100 bytes ahead is a BRA; BEQ16 300 bytes ahead skips a JMP; a
// BRA16 300 bytes back is a JMP.
 .SECTION C, CODE, LOCATE=0x1000
TOP:
 BRA16 NEAR
 BEQ16 FAR
 .SKIP 96
NEAR:
 .SKIP 300
FAR:
 BRA16 TOP
 NOP
 .END
