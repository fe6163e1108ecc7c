; ARGS: -cpu KQ51339 main.asm
; EXIT: 2
; The absolute sections of a group must share a bank: the first that
; does not is named, once, at the line that gave the group its last
; member (K's sections come from two statements).
G .BANK S1, S2, S3, R       ; ERROR 534: Invalid operand : S2
 .SECTION S1, DATA, LOCATE=0x010000
 .DATA.W 1
 .SECTION S2, DATA, LOCATE=0x020000
 .DATA.W 2
 .SECTION S3, DATA, LOCATE=0x030000
 .DATA.W 3
 .SECTION R, DATA, ALIGN=2
 .DATA.W 4
H .BANK T1, T2
 .SECTION T1, DATA, LOCATE=0x040000
 .SECTION T2, DATA, LOCATE=0x04FF00
K .BANK U1
K .BANK U2                  ; ERROR 534: Invalid operand : U2
 .SECTION U1, DATA, LOCATE=0x050000
 .SECTION U2, DATA, LOCATE=0x060000
 .END
