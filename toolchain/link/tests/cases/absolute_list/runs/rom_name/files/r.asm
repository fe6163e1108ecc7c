// A section named as the linker names a read-only copy, beside the section
// that gets one: the list tables cannot tell the two apart.
        .PROGRAM progR
        .SECTION IDATA, DATA
V:      .DATA.W 1
        .SECTION _ROM_IDATA, CONST
C:      .DATA.W 2
        .SECTION CODE, CODE
        NOP
        .END
