// A bit value where byte data needs a byte value is an error; bit data
// and .EQU take it, BITADR makes a byte address of it.
 .SECTION D1, DATA
B .EQU 0x20:3
 .DATA.W 0x20:3, B, BITADR B, 5
 .DATA.I B
 .DATAB.B 2, B
 .DATA.W L
L .EQU 1:1
 .END
