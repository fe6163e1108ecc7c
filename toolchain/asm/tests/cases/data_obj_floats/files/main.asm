; ARGS: # -cpu KQ51339 -l -lsline ON main.asm
; EXIT: 0
// Floating constants as the target stores them, least significant byte
// first: single, double and the 12-byte form; written as hexadecimal they
// are the bytes themselves (the 12-byte 1.0 as H'3FFF00008000000000000000).
 .SECTION K1, CONST
 .FDATA.S 1.0, -2.5, 0.1    ; => 00 00 80 3F 00 00 20 C0 CD CC CC 3D
 .FDATA.D 1.0, 1.5E1        ; => 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 2E 40
 .FDATA.X 1.0, -3           ; => 00 00 00 00 00 00 00 80 00 00 FF 3F 00 00 00 00 00 00 00 C0 00 00 00 C0
 .FLOAT F'0.5, 1E-1F        ; => 00 00 00 3F CD CC CC 3D
 .DOUBLE 0R2.0D0            ; => 00 00 00 00 00 00 00 40
 .FDATA 100S-2              ; => 00 00 80 3F
 .FDATA.S H'3F800000        ; => 00 00 80 3F
 .FDATA.D 0x400921FB54442D18 ; => 18 2D 44 54 FB 21 09 40
 .FDATAB.S 2, 1.0           ; => 00 00 80 3F 00 00 80 3F
 .FDATAB.D 2, -1.0          ; => 00 00 00 00 00 00 F0 BF 00 00 00 00 00 00 F0 BF
 .FDATAB.X 1, H'3FFF00008000000000000000 ; => 00 00 00 00 00 00 00 80 00 00 FF 3F
 .FRES.D 1
 .FLOAT 2.0                 ; => 00 00 00 40
 .END
