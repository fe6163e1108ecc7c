; ARGS: # -cpu KQ51339 -l -lsline ON main.asm
; EXIT: 2
// Statements whose lengths no size decision can change keep the lengths
// the first pass gave them until the final pass, which still writes the
// values moved by the long branches before their labels, and still
// reports what only those values bring.
 .SECTION C, CODE, LOCATE=0x1000
A1:
 BRA16 FAR                  ; => 62 DE 10
 MOVW A,#FAR-A1             ; => 4A DE 00
 CMP A,#B1-A1               ; => 33 16
 MOVW RW2,#(FAR+2*3)>>1     ; => AA 72 08
 CALL FAR                   ; => 64 DE 10
 JMP B1                     ; => 62 16 10
 BEQ16 FAR                  ; => F1 03 62 DE 10
B1:
 .SKIP 200
FAR:
 CALL A1                    ; => 64 00 10
 JMP B1                     ; => 62 16 10
 MOVW A,#$-A1               ; => 4A E4 00
 .SECTION E, CODE, LOCATE=0x2000
E1:
 BRA16 E2                   ; => 62 09 21
 CMP A,#E2-E1               ; => 33 09 ; ERROR 541
 .SKIP 260
E2:
 NOP                        ; => 00
 .END
