// Code sections opened twice: the decisions are fetched per section, so
// the second part of each section gets its own. Both sections decide long,
// then short; taken in list order across the sections, D1 would get C's
// second decision.
 .SECTION C, CODE, LOCATE=0x1000
C1:
 BRA16 CFAR                 ; => 62 05 11
 .SECTION D, CODE, LOCATE=0x2000
D1:
 BRA16 DFAR                 ; => 62 03 21
 .SECTION C
 BRA16 C1                   ; => 60 FB
 .SKIP 0x100
CFAR:
 .SECTION D
 .SKIP 0x100
DFAR:
 BRA16 DFAR                 ; => 60 FE
 .END
