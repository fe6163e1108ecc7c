; ARGS: # -cpu KQ51548 -l -lsline ON main.asm
; EXIT: 0
// A chip of the 486 sub-series keeps the division instruction by default
// and warns of a division by a register.
 .SECTION C, CODE
 DIV A, R3                  ; => 78 C3 ; WARNING 805: DIV or DIVW with a register operand used
 DIVW A, RW1                ; => 78 E1 ; WARNING 805: DIV or DIVW with a register operand used
 DIV A, @RW1                ; => 78 C9
 DIV A                      ; => 6F 7A
 .END
