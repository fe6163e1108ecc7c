// Bit data from the least significant bit of a byte; labels before bit
// data are bit labels (their bit and byte show in the bytes at the end):
// B3, alone on its line, goes on in the byte, B2 shares its line with the
// bits and starts a new byte. Byte data after bits starts at the next byte.
 .SECTION BS, DATA
 .DATA.B 0xEE
B1:
 .BIT 1, 0, 1
B2: .DATA.I 1, 1
B3:
 .RES.I 4
 .DATAB.I 3, 1
 .DATA.B 0x77
 .DATA.B BITPOS B1, BITPOS B2, BITPOS B3
 .DATA.B BITADR B2 - BITADR B1, BITADR B3 - BITADR B1
 .END
