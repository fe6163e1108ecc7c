// A number beside a bit value counts bits, also when the value stands at
// bit 0: B0+4 is bit 4 of B0's byte, as B5+4 is bit 1 of the next one.
 .SECTION D, DATA, LOCATE=0
 .ORG 10H
B0:
 .DATA.I 1,0,1,1,1
B5:
 .DATA.I 1
 .SECTION R, DATA, ALIGN=1
RB0:
 .DATA.I 1,1
 .SECTION C, CODE, LOCATE=1000H
 SETB B0+4
 SETB B5+4
 SETB 10H:0+4
 SETB 10H:1+3
 SETB B0-1
 SETB RB0+4
 .END
