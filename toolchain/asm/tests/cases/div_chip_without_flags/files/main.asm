; ARGS: # -cpu KQ51673 -Xdiv486 -l -lsline ON main.asm
; EXIT: 0
// An LX chip outside the 486 sub-series and not among the replacement
// chips: the division is output as written, with no warning.
 .SECTION C, CODE
 DIV A, R3                  ; => 78 C3
 DIVW A, RW1                ; => 78 E1
 .END
