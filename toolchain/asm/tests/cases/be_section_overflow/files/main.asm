; ARGS: # -cpu KQ51339 main.asm
; EXIT: 2
// Data past the end of a direct page or a 64 KB section: reported once per
// section, also when branch sizing is on.
 .SECTION D, DIR, LOCATE=0x100
 .RES.B 256
 .DATA.B 1                  ; ERROR 550: Section size overflow
 .DATA.B 2
 .SECTION R, DATA
 .RES.B 0x8000
 .RES.B 0x8000
 .DATA.B 1                  ; ERROR 550: Section size overflow
 .SECTION F, DATA
 .RES.B 0x8000
 .RES.B 0x8000
 .END
