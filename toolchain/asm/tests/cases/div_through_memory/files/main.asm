// With -Xdiv486 on a chip that needs it, a signed division by a register
// divides through memory: the register's word is swapped into RW3 and
// reached as @RW3 (odd bytes @RW3+1) under LINK #0. Other forms stay.
 .SECTION C, CODE
 DIV A, R3
 DIV A, R0
 DIV A, R7
 DIVW A, RW3
 DIVW A, RW0
 DIVW A, RW7
 DIV A
 DIV A, @RW1
 DIVW A, @RW2+4
 DIVU A, R3
 .END
