; ARGS(unchecked): -cpu KQ51548 -Xdiv_check -l -lsline ON main.asm
; EXIT(unchecked): 0
; ARGS(checked): -cpu KQ51548 -l -lsline ON main.asm
; EXIT(checked): 0
; -Xdiv_check: no warning for a division by a register (without it, one
; each), and the same bytes.
 .SECTION C, CODE
 DIV A, R3                  ; => 78 C3 ; WARNING(checked) 805: DIV or DIVW with a register operand used
 DIVW A, RW1                ; => 78 E1 ; WARNING(checked) 805: DIV or DIVW with a register operand used
 .END
