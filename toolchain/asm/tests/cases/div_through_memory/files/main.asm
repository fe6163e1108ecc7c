; ARGS: # -cpu KQ51339 -Xdiv486 -l -lsline ON main.asm
; EXIT: 0
// With -Xdiv486 on a chip that needs it, a signed division by a register
// divides through memory: the register's word is swapped into RW3 and
// reached as @RW3 (odd bytes @RW3+1) under LINK #0. Other forms stay.
 .SECTION C, CODE
 DIV A, R3                  ; => 7F 65 08 00 78 D3 01 09 7F 65 ; WARNING 805: DIV or DIVW with a register operand used
 DIV A, R0                  ; => 7F 64 08 00 78 CB 09 7F 64 ; WARNING 805: DIV or DIVW with a register operand used
 DIV A, R7                  ; => 7F 67 08 00 78 D3 01 09 7F 67 ; WARNING 805: DIV or DIVW with a register operand used
 DIVW A, RW3                ; => 08 00 78 EB 09 ; WARNING 805: DIV or DIVW with a register operand used
 DIVW A, RW0                ; => 7F 60 08 00 78 EB 09 7F 60 ; WARNING 805: DIV or DIVW with a register operand used
 DIVW A, RW7                ; => 7F 67 08 00 78 EB 09 7F 67 ; WARNING 805: DIV or DIVW with a register operand used
 DIV A                      ; => 6F 7A
 DIV A, @RW1                ; => 78 C9
 DIVW A, @RW2+4             ; => 78 F2 04
 DIVU A, R3                 ; => 78 83
 .END
