// Relocatable code sections, one opened twice: the long forms' jumps are
// completed by the linker in the code bank (unsigned 16-bit fields).
 .SECTION C, CODE
L1:
 BEQ16 L2
 BNE16 L3
 .SECTION D, CODE
M1:
 BRA16 M2
 .SKIP 200
M2:
 BRA16 M1
 .SECTION C
L2:
 .SKIP 130
L3:
 BLT16 L1
 .SECTION D
 BRA16 M1
 .END
