; ARGS: # -cpu KQ51339 -mpack OFF main.asm
; EXIT: 0
// Unpacked data starts at its size; a section aligned to less cannot keep
// that boundary.
 .SECTION ODD, DATA, ALIGN=1
 .DATA.B 1
 .DATA.W 2                  ; WARNING 574: Section alignment smaller than the data size (2-byte boundary)
 .DATA.L 3                  ; WARNING 575: Section alignment smaller than the data size (4-byte boundary)
 .DATA.E 4                  ; WARNING 574: Section alignment smaller than the data size (2-byte boundary)
 .FDATA.D 1.0               ; WARNING 575: Section alignment smaller than the data size (4-byte boundary)
 .DATA.I 1
 .SDATA "ab"
 .SECTION EVEN, DATA, ALIGN=4
 .DATA.B 1
 .DATA.L 3
 .END
