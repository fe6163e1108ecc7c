// Two BRA16 that jump over each other near 127 (both short), then targets
// decided at once: an external, a label of another section, and distances
// written against the location counter.
 .SECTION C, CODE, LOCATE=0x1000
 .IMPORT EXT
A1:
 BRA16 B2
 .SKIP 120
B1:
 BRA16 A1
 .SKIP 2
B2:
 BRA16 EXT
 BRA16 OTHER
 BRA16 $+20
 BRA16 $+200
 .SECTION D, CODE, LOCATE=0x2000
OTHER:
 NOP
 .END
