// Values that fail count as 0; repeat counts must be there.
 .SECTION C, CODE
 .DATA.B 1, (2, 3
 .DATA 4 5
 .DATAB 3
 .DATAB (3, 4
 .RES.W (
 .SDATA "AB", 5
 .SDATAB 2, X
// Floating constants: bytes written as hexadecimal, exponent letters.
 .FDATA.S H'3F80, H'3F8000001, 1.0D0
 .FDATA.D 1.0D0, 1E400, 1E-400
 .FDATAB 2
 .FLOAT ABC, 1.0 Z
 .END
