; ARGS: # -cpu KQ51339 -l -lsline ON main.asm
; EXIT: 0
// Shrinking L1's branch moves L2 down while the .ALIGN keeps L4 where
// it was: L2's branch, which the highest addresses let reach (127), would
// need 128 and stays long.
 .SECTION C, CODE, LOCATE=0x1000
L0:
 BRA16 L5                   ; => 62 1C 11
 .SKIP 122
L1:
 BRA16 L2                   ; => 60 1B
 .SKIP 27
L2:
 BRA16 L4                   ; => 62 1C 11
 .SKIP 69
L3:
 .ALIGN 16
 .SKIP 44
L4:
L5:
 .END
