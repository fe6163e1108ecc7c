; ARGS: # -cpu KQ51339 -l -lsline ON main.asm
; EXIT: 0
// Two BRA16 that jump over each other near 127 (both short), then targets
// decided at once: an external, a label of another section, and distances
// written against the location counter.
 .SECTION C, CODE, LOCATE=0x1000
 .IMPORT EXT
A1:
 BRA16 B2                   ; => 60 7C
 .SKIP 120
B1:
 BRA16 A1                   ; => 60 84
 .SKIP 2
B2:
 BRA16 EXT                  ; => 62 R R
                            ;   R: word same-bank, EXT
 BRA16 OTHER                ; => 62 00 20
 BRA16 $+20                 ; => 60 12
 BRA16 $+200                ; => 62 4E 11
 .SECTION D, CODE, LOCATE=0x2000
OTHER:
 NOP                        ; => 00
 .END
