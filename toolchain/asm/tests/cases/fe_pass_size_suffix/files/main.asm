// Size suffixes of directives.
 .SECTION D1, DATA
 .DATA.B 1
 .data.w 1
 .DATA.Q 1
 .BYTE.L 1
 .DATA.BX 1
 .DATA.1 2
 .DATA.B,1
 .DATA, 1
 .FDATA.S 1.0
 .FDATA.B 1
 .DATA.
 .DATA. 1
 .END
