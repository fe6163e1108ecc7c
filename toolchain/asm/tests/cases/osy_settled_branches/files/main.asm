; ARGS: # -cpu KQ51339 -l -lsline ON main.asm
; EXIT: 2
// Short branches the source wrote keep their first lengths through the
// pass after the size decisions, while the final pass writes the
// displacements the decisions moved and reports what only they bring;
// pseudo-branches whose targets that pass does not evaluate again still
// give the final forms and fixups: a label ahead, an .EQU bound after
// use, an import; so do data values the decisions moved.
 .IMPORT EXT
 .SECTION C, CODE, LOCATE=0x1000
A1:
 BRA16 FAR                  ; => 62 D7 10
 BEQ B1                     ; => F0 0A
 DBNZ R0,B1                 ; => 74 E0 07
 BNE16 B1                   ; => F1 05
 DWBNZ RW2,A1               ; => 76 E2 F3
 BNE A1                     ; => F1 F1
B1:
 .SKIP 200
FAR:
 BEQ16 EQ1                  ; => F1 03 62 R R
                            ;   R: word same-bank, SEC(P)+0x154
 BEQ16 EXT                  ; => F1 03 62 R R
                            ;   R: word same-bank, EXT
 BRA16 FAR2                 ; => 62 R R
                            ;   R: word same-bank, SEC(P)+0x154
 NOP                        ; => 00
 .DATA.W FAR2, B1-A1, $-A1, EQ1 ; => R R 0F 00 E5 00 R R
                                ;   R: word, SEC(P)+0x154
                                ;   R: word, SEC(P)+0x154
 .SECTION P, CODE, ALIGN=16
P1:
 BRA16 P2                   ; => 60 06
 BNE16 P1                   ; => F1 FC
 BLT16 P2                   ; => FA 02
 BRA P1                     ; => 60 F8
P2:
 BEQ16 P2                   ; => F0 FE
 BEQ OUT                    ; => F0 80 ; ERROR 541
 .ALIGN 16
 .SKIP 124
OUT:
 .SKIP 200
FAR2:
 NOP                        ; => 00
EQ1 .EQU FAR2
 .END
