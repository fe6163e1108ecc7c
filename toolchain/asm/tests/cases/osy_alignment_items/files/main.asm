; ARGS: # -cpu KQ51339 -mpack OFF -l -lsline ON main.asm
; EXIT: 0
// The label of an aligned data line, an .ALIGN and an .ORG between
// branches and their targets: each branch is short and reaches the place
// its target has once the sizes are decided (W after the padding byte).
 .SECTION C, CODE, LOCATE=0x1000
 BRA16 W                    ; => 60 02
 NOP                        ; => 00
W: .DATA.W 0x1234           ; => -- 34 12
 BRA16 ALN                  ; => 60 00
 .ALIGN 8
ALN:
 BRA16 ORG1                 ; => 60 76
 .ORG 0x1080
ORG1:
 BRA16 W                    ; => 60 82
 .END
