; -Xdiv_check: no warning for a division by a register.
 .SECTION C, CODE
 DIV A, R3
 DIVW A, RW1
 .END
