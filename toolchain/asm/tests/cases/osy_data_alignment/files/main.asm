; ARGS: # -cpu KQ51548 -mpack OFF -@bra_opt_mode 0 -l -lsline ON main.asm
; EXIT: 0
// The word data is aligned: while BRA16 holds its long form (3 bytes) the
// alignment pads one byte, which the short form (2 bytes) does not need.
// L then lies 127 bytes past the short branch, which reaches it.
 .SECTION C, CODE, LOCATE=0x1000
 BRA16 L                    ; => 60 7F
 .DATA.W 1                  ; => 01 00
 .SKIP 125
L:
 NOP                        ; => 00
 .END
