// Integer data, least significant byte first, in the element size of the
// directive; a reservation ends the text record, the data after it starts
// a new one at its offset.
 .SECTION D1, DATA
 .DATA.W 0x1234, -2
 .DATA.B 1, 0xFF, -1
 .DATA.L 0x12345678, -3
 .DATA.E 0xABCDEF, -4
 .DATA 0x5678
 .BYTE 'A'
 .HALF 0x0102
 .EXTEND 0x030405
 .LONG 7 * 3
 .WORD L2 - L1
L1:
 .DATAB.B 3, 0x55
L2:
 .DATAB 2, 0x0A0B
 .RES.W 2
 .DATA.B 9
 .RES 1
 .DATAB.L 2, 0xCAFE
 .END
