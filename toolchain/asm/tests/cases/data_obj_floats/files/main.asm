// Floating constants as the target stores them, least significant byte
// first: single, double and the 12-byte form; written as hexadecimal they
// are the bytes themselves (the 12-byte 1.0 as H'3FFF00008000000000000000).
 .SECTION K1, CONST
 .FDATA.S 1.0, -2.5, 0.1
 .FDATA.D 1.0, 1.5E1
 .FDATA.X 1.0, -3
 .FLOAT F'0.5, 1E-1F
 .DOUBLE 0R2.0D0
 .FDATA 100S-2
 .FDATA.S H'3F800000
 .FDATA.D 0x400921FB54442D18
 .FDATAB.S 2, 1.0
 .FDATAB.D 2, -1.0
 .FDATAB.X 1, H'3FFF00008000000000000000
 .FRES.D 1
 .FLOAT 2.0
 .END
