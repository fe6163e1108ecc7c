// Instructions of the signed multiply and divide rows exist on the LX and
// FX cores and not on the others; the rows of the full core exist only
// there. Mnemonics are found in any spelling.
 .SECTION C, CODE
 div A, R0
 Mul A
 DIVW A, RW1
 mulW A
 divu A, R0
 movp A, @A
 Abs A
 MOVM @RW0, @RW1, #3
 retiq
 .END
