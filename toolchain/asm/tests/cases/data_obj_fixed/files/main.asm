// Under FIXED 8 a 4-byte constant is the 32-bit word of its value times
// 256, the fraction cut off below the last bit; a negative one is the
// negated word of its magnitude. Written as hexadecimal it stays the bytes.
 .SECTION K1, CONST
 .FDATA.S 1.5, -1.5, 0.1, 2.5E3, 16777215.99609375
 .FLOAT F'3, H'00000100
 .FDATAB.S 2, -0.00390625
 .FDATA.S 16777216
 .END
