; ARGS: # -cpu KQ51339 -l -lsline ON main.asm
; EXIT: 0
// BRA16 100 bytes ahead is a BRA; BEQ16 300 bytes ahead skips a JMP; a
// BRA16 300 bytes back is a JMP.
 .SECTION C, CODE, LOCATE=0x1000
TOP:
 BRA16 NEAR                 ; => 60 65
 BEQ16 FAR                  ; => F1 03 62 93 11
 .SKIP 96
NEAR:
 .SKIP 300
FAR:
 BRA16 TOP                  ; => 62 00 10
 NOP                        ; => 00
 .END
