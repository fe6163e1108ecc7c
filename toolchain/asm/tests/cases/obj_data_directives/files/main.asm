// Repetitions (one fixup item per relocatable repetition), floating
// constants as converted, repeated strings; .RES, .ALIGN, .SKIP, .ORG and
// .FRES end the block, the next bytes start a text record at their offset.
 .IMPORT EXT1
 .SECTION D1, DATA, ALIGN=4
 .DATAB.W 3, 0x1234
 .DATAB.W 2, EXT1
 .FDATA.S 1.0, 2.5
 .FDATAB.S 2, -1.0
 .SDATAB 3, "ab"
 .RES.B 2
 .DATA.B 1
 .ALIGN 4
 .DATA.B 2
 .SKIP 3
 .DATA.B 3
 .ORG 0x40
 .FRES.S 1
 .DATA.B 5
 .END
