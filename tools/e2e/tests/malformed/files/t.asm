; ARGS: # -cpu KQ51339 t.asm
; EXIT: 0
 .SECTION C, CODE
 NOP                    ; => 4G
 NOP                    ; ERROR 4541
 NOP                    ; R: word EXT
 .END
