; ARGS: # -cpu KQ51339 -mblimit 0 main.asm
; EXIT: 2
// Without a repeat limit only the section's size bounds a block.
 .SECTION S, DATA
 .DATAB.B 0x100000, 0       ; ERROR 550: Section size overflow
 .SDATAB 0x100000, "A"      ; ERROR 550: Section size overflow
 .FDATAB.S 0x4001, 1.0      ; ERROR 550: Section size overflow
 .DATAB.B 0x10000, 0
 .END
