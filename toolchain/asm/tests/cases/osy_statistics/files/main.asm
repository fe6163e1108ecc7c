// Per code section: the pseudo-branches decided by distance, the forced
// decisions, and the size. C has three decided by distance (one near
// backward, one far, one near forward) and a pair that only the stall
// rule settles; D has none.
 .SECTION C, CODE, LOCATE=0x1000
BACK:
 BRA16 BACK
 BEQ16 FAR
 BNE16 NEAR
NEAR:
T2:
 .SKIP 4
 BRA16 T1
 .SKIP 120
 BRA16 T2
 .SKIP 5
T1:
 .SKIP 300
FAR:
 NOP
 .SECTION D, CODE, LOCATE=0x2000
 NOP
 .END
