// A chip of the 486 sub-series keeps the division instruction by default
// and warns of a division by a register.
 .SECTION C, CODE
 DIV A, R3
 DIVW A, RW1
 DIV A, @RW1
 DIV A
 .END
