// Bit data packed from the least significant bit. B2: bits continued by
// the next statement and over a label, a reservation inside the byte, one
// that skips a whole byte (new block), .DATAB.I and .DATA.I. B1, last:
// eleven bits leave three pending, written at the end; the section's size
// counts the partial byte.
 .SECTION B2, DATA
 .BIT 1,0,1,1,0,0,0,1,1,1,1
BL:
 .BIT 0,1
 .RES.I 2
 .BIT 1
 .RES.I 9
 .BIT 1
 .DATAB.I 10, 1
 .DATA.I 1,0,1
 .EXPORT BL
 .SECTION B1, DATA
 .BIT 1,0,1,1,0,0,0,1,1,1,1
 .END
