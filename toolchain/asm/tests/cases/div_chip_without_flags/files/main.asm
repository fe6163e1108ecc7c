// An LX chip outside the 486 sub-series and not among the replacement
// chips: the division is output as written, with no warning.
 .SECTION C, CODE
 DIV A, R3
 DIVW A, RW1
 .END
