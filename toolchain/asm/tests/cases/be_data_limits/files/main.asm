// Data values and the sizes of blocks and reservations.
 .SECTION S, DATA
 .DATA.B 300, 255, -128, -129
 .DATA.W 65536
 .DATAB.B 0x100000, 0
 .DATAB.B 2, 256
 .SDATAB 0x100000, "A"
 .FDATAB.S 0x100000, 1.0
 .RES.B 0x10001
 .RES.W 0x8000
 .RES.I 0x80001
 .END
