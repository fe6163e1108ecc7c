// Without a repeat limit only the section's size bounds a block.
 .SECTION S, DATA
 .DATAB.B 0x100000, 0
 .SDATAB 0x100000, "A"
 .FDATAB.S 0x4001, 1.0
 .DATAB.B 0x10000, 0
 .END
