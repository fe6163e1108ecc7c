; ARGS: # -cpu KQ51339 -XOforward -l -lsline ON main.asm
; EXIT: 0
// Without branch optimisation every pseudo-branch is long.
 .SECTION C, CODE, LOCATE=0x1000
 .IMPORT EXT
A1:
 BRA16 B2                   ; => 62 80 10
 .SKIP 120
B1:
 BRA16 A1                   ; => 62 00 10
 .SKIP 2
B2:
 BRA16 EXT                  ; => 62 R R
                            ;   R: word same-bank, EXT
 BRA16 OTHER                ; => 62 00 20
 BRA16 $+20                 ; => 62 9A 10
 BRA16 $+200                ; => 62 51 11
 .SECTION D, CODE, LOCATE=0x2000
OTHER:
 NOP                        ; => 00
 .END
