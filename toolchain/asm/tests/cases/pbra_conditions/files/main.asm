; ARGS: # -cpu KQ51339 -l -lsline ON main.asm
; EXIT: 0
// Every condition of Bcc16: near forward as Bcc, far forward as the inverse
// condition skipping a JMP.
 .SECTION C, CODE, LOCATE=0x1000
 BEQ16 NEAR                 ; => F0 26
 BNE16 NEAR                 ; => F1 24
 BLO16 NEAR                 ; => F2 22
 BHS16 NEAR                 ; => F3 20
 BZ16 NEAR                  ; => F0 1E
 BNZ16 NEAR                 ; => F1 1C
 BC16 NEAR                  ; => F2 1A
 BNC16 NEAR                 ; => F3 18
 BN16 NEAR                  ; => F4 16
 BP16 NEAR                  ; => F5 14
 BV16 NEAR                  ; => F6 12
 BNV16 NEAR                 ; => F7 10
 BT16 NEAR                  ; => F8 0E
 BNT16 NEAR                 ; => F9 0C
 BLT16 NEAR                 ; => FA 0A
 BGE16 NEAR                 ; => FB 08
 BLE16 NEAR                 ; => FC 06
 BGT16 NEAR                 ; => FD 04
 BLS16 NEAR                 ; => FE 02
 BHI16 NEAR                 ; => FF 00
NEAR:
 BEQ16 FAR                  ; => F1 03 62 8C 11
 BNE16 FAR                  ; => F0 03 62 8C 11
 BLO16 FAR                  ; => F3 03 62 8C 11
 BHS16 FAR                  ; => F2 03 62 8C 11
 BZ16 FAR                   ; => F1 03 62 8C 11
 BNZ16 FAR                  ; => F0 03 62 8C 11
 BC16 FAR                   ; => F3 03 62 8C 11
 BNC16 FAR                  ; => F2 03 62 8C 11
 BN16 FAR                   ; => F5 03 62 8C 11
 BP16 FAR                   ; => F4 03 62 8C 11
 BV16 FAR                   ; => F7 03 62 8C 11
 BNV16 FAR                  ; => F6 03 62 8C 11
 BT16 FAR                   ; => F9 03 62 8C 11
 BNT16 FAR                  ; => F8 03 62 8C 11
 BLT16 FAR                  ; => FB 03 62 8C 11
 BGE16 FAR                  ; => FA 03 62 8C 11
 BLE16 FAR                  ; => FD 03 62 8C 11
 BGT16 FAR                  ; => FC 03 62 8C 11
 BLS16 FAR                  ; => FF 03 62 8C 11
 BHI16 FAR                  ; => FE 03 62 8C 11
 .SKIP 0x100
FAR:
 .END
