// Unpacked data starts at its size; a section aligned to less cannot keep
// that boundary.
 .SECTION ODD, DATA, ALIGN=1
 .DATA.B 1
 .DATA.W 2
 .DATA.L 3
 .DATA.E 4
 .FDATA.D 1.0
 .DATA.I 1
 .SDATA "ab"
 .SECTION EVEN, DATA, ALIGN=4
 .DATA.B 1
 .DATA.L 3
 .END
